/*
 * Hosts the chart grid and a hint panel over it. The collection view asks this object for section
 * counts, item counts, cells and headers, all taken from the view model. It reports taps to
 * selectKana, where the model decides whether a tap shows the hint panel or toggles a pick. The
 * panel sits in an overlay container the size of the view. KanaHintPresentation drives the panel's
 * opacity, scale and visibility and whether the overlay takes mouse presses. A press on the
 * overlay or the Escape key hides the panel.
 */
#include "KanaListView.h"

#include "CollectionView.h"
#include "Console.h"
#include "ImageButton.h"
#include "KanaHintView.h"
#include "KanaListCell.h"
#include "KanaListLayout.h"
#include "KanaListTypeSectionView.h"
#include "ScaleEffect.h"
#include "Strings.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {

// The panel stands this far above the chart's centre.
constexpr int hintRaise = 20;
const QMargins collectionInset(0, 10, 0, 80);

}  // namespace

KanaListView::KanaListView(QWidget* parent) : QWidget(parent) {
    setup();
}

KanaListView::~KanaListView() {
    vl::Console::standard().print("\"kana list denint\"");
}

void KanaListView::setup() {
    // The view is its own data source, so the methods below answer the grid's queries.
    m_kanaCollectionView = new vl::CollectionView(std::make_unique<KanaListLayout>(), this);
    m_kanaCollectionView->setDataSource(this);
    m_kanaCollectionView->setContentInset(collectionInset);
    m_kanaCollectionView->setAccessibleName(vl::Strings::text("title.kana"));
    connect(m_kanaCollectionView, &vl::CollectionView::didSelectItem, this,
            [this](const vl::IndexPath& indexPath) { selectKana(indexPath.section, indexPath.item); });

    m_kanaHintViewContainer = new QWidget(this);
    m_kanaHintViewContainer->installEventFilter(this);
    // Raised above the grid so the panel, and the overlay that catches presses, sit on top.
    m_kanaHintViewContainer->raise();
    setupHintView();
    connect(&m_hintPresentation, &KanaHintPresentation::appearanceChanged, this, &KanaListView::applyHintAppearance);
    connect(&m_hintPresentation, &KanaHintPresentation::stateChanged, this, &KanaListView::applyHintState);
    // Applied once at setup so the panel matches the presentation's starting state before any
    // signal arrives.
    applyHintAppearance();
    applyHintState();
}

void KanaListView::setupHintView() {
    m_kanaHintView = new KanaHintView(m_kanaHintViewContainer);
    m_kanaHintView->setGraphicsEffect(new vl::ScaleEffect(m_kanaHintView));
    connect(m_kanaHintView, &KanaHintView::panelHeightChanged, this, &KanaListView::placeHintView);
    // From the grid, Tab reaches the panel's buttons while it shows.
    setTabOrder(m_kanaCollectionView, m_kanaHintView->speakerButton());
}

void KanaListView::setEnableSelectionMode(bool enable) {
    m_model.setEnableSelectionMode(enable);
}

void KanaListView::showScriptOfSegment(int segment) {
    // Segments out of range are ignored. Valid indices run from 0 to both, which relies on the
    // order of KanaListType.
    if (segment < 0 || segment > int(KanaListType::both))
        return;
    setListType(KanaListType(segment));
    reloadData();
}

void KanaListView::setDelegate(KanaListDelegate* delegate) {
    m_delegate = delegate;
    // The hint panel gets the same delegate, so its practice button reaches the owning screen
    // directly.
    m_kanaHintView->setDelegate(delegate);
}

void KanaListView::reloadData() {
    m_kanaCollectionView->reloadData();
}

void KanaListView::focusFirstTile(Qt::FocusReason reason) {
    for (const vl::IndexPath& indexPath : m_kanaCollectionView->indexPaths()) {
        // Blank cells are skipped so focus starts on the first real kana. If there is none, only
        // the grid's focus is set.
        if (!m_model.kana(indexPath.section, indexPath.item).isBlankCell()) {
            m_kanaCollectionView->setFocusedIndexPath(indexPath);
            break;
        }
    }
    m_kanaCollectionView->setFocus(reason);
}

int KanaListView::numberOfSections(const vl::CollectionView&) const {
    return KanaListViewModel::sectionCount;
}

int KanaListView::numberOfItems(const vl::CollectionView&, int section) const {
    return m_model.itemCount(section);
}

QWidget* KanaListView::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    auto* cell = view.dequeueReusableCell<KanaListCell>(indexPath);
    // A reused cell may still carry the previous kana's notes and picked look, and configure only
    // adds notes, so the cell is emptied first.
    cell->prepareForReuse();
    cell->setNoteRoom(KanaListLayout::noteRoom(indexPath.section, indexPath.item));
    cell->setCheckable(m_model.enableSelectionMode());
    cell->setListType(m_model.listType());
    cell->setKana(m_model.kana(indexPath.section, indexPath.item));
    // Checkability, script and kana must be in place before configure reads them, and the picked
    // look is applied after it.
    cell->configure();
    if (m_model.showsPicked(indexPath.section, indexPath.item))
        cell->setSelectedStyle();
    return cell;
}

QWidget* KanaListView::headerForSection(vl::CollectionView& view, int section) {
    auto* header = view.dequeueReusableHeader<KanaListTypeSectionView>(section);
    header->titleLabel()->setText(vl::Strings::text(KanaListViewModel::sectionTitleKey(section)));
    return header;
}

void KanaListView::selectKana(int section, int row) {
    // The model decides what a tap means; only picked and unpicked fall through to restyle the
    // visible cell.
    switch (m_model.selectKana(section, row)) {
    case KanaListViewModel::TapResult::ignored: return;
    case KanaListViewModel::TapResult::showHint: showHintView(m_model.kana(section, row)); return;
    case KanaListViewModel::TapResult::picked:
    case KanaListViewModel::TapResult::unpicked: break;
    }
    // When no tile comes back for this position, nothing is restyled here; cellForItem applies the
    // picked look when the cell is next built.
    if (auto* cell = qobject_cast<KanaListCell*>(m_kanaCollectionView->cellForItem({section, row}))) {
        if (m_model.showsPicked(section, row))
            cell->setSelectedStyle();
        else
            cell->setNormalStyle();
    }
    // Emitted only for picks and unpicks, not for hint taps or ignored taps.
    emit selectionChanged();
}

void KanaListView::showHintView(const KanaData& kana) {
    // The content is set and the panel placed before it shows, so it appears at its final size;
    // speaking comes last.
    m_kanaHintView->setKana(kana);
    m_kanaHintView->updateContent();
    placeHintView();
    m_hintPresentation.show();
    m_kanaHintView->speak();
}

void KanaListView::hideHintView() {
    // When hide reports false, focus is left where it is.
    if (!m_hintPresentation.hide())
        return;
    // Focus inside the panel goes back to the grid as the panel leaves, as a
    // window's first focus: the ring waits for the first key.
    if (m_kanaHintViewContainer->isAncestorOf(focusWidget()))
        m_kanaCollectionView->setFocus(Qt::ActiveWindowFocusReason);
}

void KanaListView::applyHintAppearance() {
    // The cast relies on setupHintView having installed a ScaleEffect on the panel.
    auto* effect = static_cast<vl::ScaleEffect*>(m_kanaHintView->graphicsEffect());
    effect->setOpacity(m_hintPresentation.opacity());
    effect->setScale(m_hintPresentation.scale());
}

void KanaListView::applyHintState() {
    // The overlay itself stays up, clear and letting events through while the
    // panel is away, so that raising the panel repaints only the panel.
    m_kanaHintView->setVisible(m_hintPresentation.isPanelVisible());
    m_kanaHintViewContainer->setAttribute(Qt::WA_TransparentForMouseEvents,
                                          !m_hintPresentation.isContainerInteractive());
}

void KanaListView::placeHintView() {
    // The overlay always covers the whole view, so a press anywhere over the chart can reach the
    // event filter.
    m_kanaHintViewContainer->setGeometry(rect());
    const QSize panel = m_kanaHintView->sizeHint();
    QRect frame(QPoint(0, 0), panel);
    // The panel is centred 20 pixels (hintRaise) above the view's centre.
    frame.moveCenter(rect().center() - QPoint(0, hintRaise));
    m_kanaHintView->setGeometry(frame);
}

void KanaListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid fills the view, and placeHintView resizes the overlay and centres the panel again.
    m_kanaCollectionView->setGeometry(rect());
    placeHintView();
}

void KanaListView::keyPressEvent(QKeyEvent* event) {
    // Escape closes only a panel that is fully shown; in any other state the key goes to the base
    // handler.
    if (event->key() == Qt::Key_Escape && m_hintPresentation.state() == KanaHintPresentation::State::shown) {
        hideHintView();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool KanaListView::eventFilter(QObject* watched, QEvent* event) {
    // Any press over the chart while the panel shows sends it away; the
    // panel's own buttons take their presses first.
    if (watched == m_kanaHintViewContainer && event->type() == QEvent::MouseButtonPress) {
        hideHintView();
        // Consumed, so the press that dismisses the panel is not also handled as a tap. The
        // overlay only receives presses while the presentation makes it interactive.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
