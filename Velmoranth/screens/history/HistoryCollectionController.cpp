/*
 * Lists the history articles as HistoryCells in a collection view and pushes a reader for the
 * chosen one. The collection view is created on its first request, so cell(), viewDidLoad and the
 * layout callbacks all reach the same instance. viewDidLoad fetches the articles, makes this
 * controller the view's data source and routes selection to openHistory. The insets are fitted at
 * load and again on every layout pass, and viewDidAppear gives the first row focus only when no
 * row has it yet.
 */
#include "HistoryCollectionController.h"

#include <KanaBrain.h>
#include <NavigationController.h>
#include <NavigationItem.h>
#include <Strings.h>
#include <SystemColors.h>
#include <VLTabBarController.h>

#include <QVBoxLayout>

#include "HistoryCell.h"
#include "HistoryLayout.h"
#include "VLWebViewController.h"

namespace {

// 20 above the first row and the cards' margin from the window's sides.
const QMargins contentInset(20, 20, 20, 0);
// Room under the last row for the floating tab bar, while it shows.
constexpr int tabBarRoom = 80;

}  // namespace

// Builds nothing; widgets appear on the first collectionView() call or in viewDidLoad.
HistoryCollectionController::HistoryCollectionController(QWidget* parent) : vl::Screen(parent) {}

HistoryCollectionController::~HistoryCollectionController() = default;

vl::CollectionView* HistoryCollectionController::collectionView() {
    // The view takes ownership of its HistoryLayout through the unique_ptr.
    if (!m_collectionView) m_collectionView = new vl::CollectionView(std::make_unique<HistoryLayout>(), this);
    return m_collectionView;
}

HistoryCell* HistoryCollectionController::cell(int item) {
    // Always section 0. qobject_cast yields null when the widget returned for the item is not a
    // HistoryCell.
    return qobject_cast<HistoryCell*>(collectionView()->cellForItem({0, item}));
}

void HistoryCollectionController::viewDidLoad() {
    setTitle(vl::Strings::text("title.origin"));
    navigationItem().setLargeTitleDisplayMode(vl::NavigationItem::LargeTitleDisplayMode::never);
    // Until this runs m_histories is empty, so numberOfItems reports 0.
    m_histories = KanaBrain::shared().fetchHistoryData();
    setBackgroundColor(vl::SystemColors::systemBackground());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vl::CollectionView* view = collectionView();
    layout->addWidget(view);
    // The list's own rows start at the content inset, not 5 below it.
    static_cast<HistoryLayout&>(view->collectionViewLayout()).sectionInset = QMarginsF();
    // Fitted again in viewDidLayoutSubviews because the tab bar's room applies only while it
    // shows, which can change after load.
    VLTabBarController::fitContentInset(*view, contentInset, tabBarRoom);
    view->setFocusRingCornerRadius(HistoryCell::cornerRadius);
    view->setAccessibleName(title());
    // Set before reloadData so that the first reload already asks this controller for rows.
    view->setDataSource(this);
    connect(view, &vl::CollectionView::didSelectItem, this, &HistoryCollectionController::openHistory);
    view->reloadData();
}

void HistoryCollectionController::viewDidLayoutSubviews() {
    VLTabBarController::fitContentInset(*collectionView(), contentInset, tabBarRoom);
}

void HistoryCollectionController::viewDidAppear(bool) {
    vl::CollectionView* view = collectionView();
    // Only when nothing is focused, so a row focused before the screen reappears keeps focus; an
    // empty list gets no focus row.
    if (!view->focusedIndexPath() && view->numberOfItems(0) > 0) view->setFocusedIndexPath(vl::IndexPath{0, 0});
    view->setFocus(Qt::OtherFocusReason);
}

int HistoryCollectionController::numberOfItems(const vl::CollectionView&, int) const {
    return m_histories ? int(m_histories->size()) : 0;
}

QWidget* HistoryCollectionController::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    auto* cell = view.dequeueReusableCell<HistoryCell>(indexPath);
    // Dequeued cells can be reused, so setHistory overwrites the texts of whatever article the
    // cell last held.
    if (m_histories) cell->setHistory(m_histories->at(indexPath.item));
    return cell;
}

void HistoryCollectionController::openHistory(const vl::IndexPath& indexPath) {
    // Rejects indexes outside the list: with 5 articles, item 5 or -1 returns without creating a
    // reader.
    if (!m_histories || indexPath.item < 0 || indexPath.item >= m_histories->size()) return;
    // Outside a navigation stack no reader is created.
    if (vl::NavigationController* navigation = navigationController())
        navigation->pushViewController(VLWebViewController::reading(m_histories->at(indexPath.item)), true);
}
