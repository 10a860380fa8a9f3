/*
 * Builds the pick-your-kana screen: the chart and script switch are made on first request, and
 * viewDidLoad places them, adds the navigation bar buttons and subscribes the chart to the data
 * store's grid. The chart's selectionChanged signal drives selectionChanged here, which enables
 * Start and shows or hides a floating hint band near the bottom. Start hands the picks to the
 * session maker and pushes the result. Resizes and appearance changes re-place and restyle that
 * band.
 */
#include "PickKanasViewController.h"

#include "Appearance.h"
#include "BarButton.h"
#include "KanaBrain.h"
#include "KanaListView.h"
#include "MemoControlViewController.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "QuestionSets.h"
#include "SegmentedControl.h"
#include "Strings.h"
#include "SystemColors.h"
#include "SystemFont.h"
#include "VLStyle.h"
#include "nameControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Pixel metrics of the pick hint band: the gap above the screen's bottom edge, inner padding,
// corner radius, and the room kept free on each side.
constexpr int hintBottom = 24;
constexpr int hintPadding = 12;
constexpr int hintRadius = 14;
constexpr int hintSideRoom = 20;

}  // namespace

PickKanasViewController::PickKanasViewController(DataStore& store, QWidget* parent)
    : vl::Screen(parent), m_store(store) {}

PickKanasViewController::~PickKanasViewController() = default;

vl::SegmentedControl* PickKanasViewController::segmentedControl() {
    // Made on first call with the screen as parent, so every caller gets the same switch.
    if (!m_segmentedControl) {
        m_segmentedControl =
            new vl::SegmentedControl({vl::Strings::text("title.hiragana"), vl::Strings::text("title.katakana")}, this);
        vl::nameControl(m_segmentedControl, "hint.script_switch");
    }
    return m_segmentedControl;
}

KanaListView* PickKanasViewController::kanaListView() {
    if (!m_kanaListView) {
        m_kanaListView = new KanaListView(this);
        m_kanaListView->setEnableSelectionMode(true);
    }
    return m_kanaListView;
}

MemoControlViewController* PickKanasViewController::makeSession(const QList<SelectedKana>& picked) {
    auto* session = new MemoControlViewController;
    session->setMode(MemoMode::practice);
    session->setTitle(vl::Strings::text("title.special_kana_training"));
    // The questions are built from the shared KanaBrain and only the given picks.
    session->setQuestions(QuestionSets(KanaBrain::shared()).makePickedKanasQuestions(picked));
    return session;
}

void PickKanasViewController::viewDidLoad() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(kanaListView());

    navigationItem().setTitleView(segmentedControl());
    m_startButton = new vl::BarButton(vl::Strings::text("title.start"), this);
    m_cancelButton = new vl::BarButton(vl::Strings::text("title.cancel"), this);
    for (vl::BarButton* button : {m_startButton, m_cancelButton})
        button->setTintColor(VLStyle::accentGreen());
    connect(m_startButton, &QAbstractButton::clicked, this, &PickKanasViewController::startLearning);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &PickKanasViewController::cancelLearning);
    navigationItem().setRightBarButtonItem(m_startButton);
    navigationItem().setLeftBarButtonItem(m_cancelButton);

    // Start with nothing picked would open a drill without a question.
    m_pickHintLabel = new QLabel(vl::Strings::text("hint.pick_kana_to_start"), this);
    m_pickHintLabel->setFont(vl::systemFont(15, QFont::Medium));
    m_pickHintLabel->setAlignment(Qt::AlignCenter);
    m_pickHintLabel->setWordWrap(true);
    // Twelve pixels at the sides and eight above and below (half the padding plus two).
    m_pickHintLabel->setContentsMargins(hintPadding, hintPadding / 2 + 2, hintPadding, hintPadding / 2 + 2);
    m_pickHintLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_startButton->setToolTip(m_pickHintLabel->text());
    connect(kanaListView(), &KanaListView::selectionChanged, this, &PickKanasViewController::selectionChanged);

    // The switch and the chart both start on hiragana, and valueChanged is connected only
    // afterwards, so this initial state passes through no handler.
    segmentedControl()->setSelectedSegmentIndex(0);
    kanaListView()->setListType(KanaListType::hiragana);
    kanaListView()->reloadData();
    connect(segmentedControl(), &vl::SegmentedControl::valueChanged, this,
            &PickKanasViewController::segmentedControlValueChanged);

    applyAppearance();
    // The store may call back with no value; the chart keeps its current grid until a value
    // arrives, then reloads with it.
    m_store.subscribeKanaUIDataByType(this, [this](const DataStore::Value& value) {
        if (!value)
            return;
        kanaListView()->setKanaListData(*value);
        kanaListView()->reloadData();
    });
    // Called once here so that Start and the hint match the empty selection from the first frame.
    selectionChanged();
}

void PickKanasViewController::viewDidAppear(bool) {
    kanaListView()->focusFirstTile();
}

void PickKanasViewController::segmentedControlValueChanged() {
    kanaListView()->showScriptOfSegment(segmentedControl()->selectedSegmentIndex());
}

void PickKanasViewController::selectionChanged() {
    const bool picked = !kanaListView()->selectedKanas().isEmpty();
    m_startButton->setEnabled(picked);
    m_startButton->setToolTip(picked ? QString() : m_pickHintLabel->text());
    // The hint shows only while nothing is picked, and it is re-placed because its visibility has
    // just changed.
    m_pickHintLabel->setVisible(!picked);
    placePickHint();
}

void PickKanasViewController::startLearning() {
    const QList<SelectedKana> picked = kanaListView()->selectedKanas();
    // Without a navigation controller there is nowhere to push the drill, so the tap does nothing.
    if (picked.isEmpty() || !navigationController())
        return;
    // m_makeSession defaults to makeSession and can be replaced through setSessionMaker.
    navigationController()->pushViewController(m_makeSession(picked), true);
}

void PickKanasViewController::cancelLearning() {
    dismiss(true);
}

void PickKanasViewController::keyPressEvent(QKeyEvent* event) {
    // Escape closes the screen here and does not reach the base screen's handling.
    if (event->key() == Qt::Key_Escape) {
        cancelLearning();
        return;
    }
    vl::Screen::keyPressEvent(event);
}

void PickKanasViewController::placePickHint() {
    // A resize can arrive before viewDidLoad has created the label.
    if (!m_pickHintLabel)
        return;
    const QMargins margins = m_pickHintLabel->contentsMargins();
    const int textWidth = m_pickHintLabel->fontMetrics().horizontalAdvance(m_pickHintLabel->text());
    // Example: on a 400-wide screen with a 300-pixel text and 12-pixel side margins, min(360, 326)
    // = 326, so x is (400 - 326) / 2 = 37.
    const int width = qMin(this->width() - 2 * hintSideRoom, textWidth + margins.left() + margins.right() + 2);
    // The height follows the chosen width, so a text too wide for the screen wraps and the band
    // grows upward from its fixed bottom gap.
    const int height = m_pickHintLabel->heightForWidth(width);
    m_pickHintLabel->setGeometry((this->width() - width) / 2, this->height() - hintBottom - height, width, height);
    m_pickHintLabel->raise();
}

void PickKanasViewController::resizeEvent(QResizeEvent* event) {
    vl::Screen::resizeEvent(event);
    placePickHint();
}

void PickKanasViewController::applyAppearance() {
    setBackgroundColor(vl::SystemColors::systemBackground());
    // The background is set even before load, but the band's style has to wait until the label
    // exists.
    if (!m_pickHintLabel)
        return;
    // A quiet rounded band over the grid's foot, legible over tiles in either appearance.
    const QColor band = vl::SystemColors::sidebarBackground();
    const QColor text = vl::SystemColors::label();
    // An alpha of 240 out of 255 leaves the band nearly opaque.
    m_pickHintLabel->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1, %2, %3, 240); color: %4; "
                                                  "border-radius: %5px; }")
                                       .arg(band.red())
                                       .arg(band.green())
                                       .arg(band.blue())
                                       .arg(text.name())
                                       .arg(hintRadius));
}

void PickKanasViewController::changeEvent(QEvent* event) {
    // Appearance changes that arrive before viewDidLoad are ignored, because viewDidLoad applies
    // the current appearance itself.
    if (isViewLoaded() && vl::Appearance::changedBy(event))
        applyAppearance();
    vl::Screen::changeEvent(event);
}
