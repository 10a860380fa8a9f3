/*
 * Builds the sidebar list from MainTab::all(), one model row per tab tagged with a per-process
 * UUID, and turns a row's selection into a tab change on the VLTabBarController in the split
 * view's secondary column. viewDidLoad makes the list, fills the model, connects selection and
 * then selects the stored row. m_restoringRow keeps that programmatic selection out of the
 * current-row handler, and an event filter on the list passes Tab, Enter and Return into the tab
 * shown.
 */
#include "SidebarViewController.h"

#include "MainTab.h"
#include "NavigationController.h"
#include "SidebarCellDelegate.h"
#include "SplitViewController.h"
#include "Strings.h"
#include "UserDefaults.h"
#include "VLFloatingTabBar.h"
#include "VLTabBarController.h"
#include "nameControl.h"

#include <QKeyEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

const QColor SidebarViewController::tintColor = QColor(40, 170, 75);

namespace {

// Model role holding each row's UUID, so itemAt can match a row back to its SidebarItem.
constexpr int idRole = Qt::UserRole + 1;

const std::array<QUuid, 4>& rowIdentifiers() {
    // Random UUIDs made once per process, so every snapshot in one run gives each tab the same id.
    static const std::array<QUuid, 4> ids{QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(),
                                          QUuid::createUuid()};
    return ids;
}

}  // namespace

bool SidebarViewController::SidebarItem::operator==(const SidebarItem& other) const {
    // Images compare by null-ness and by their bitmap cache key, not by pixels.
    return id == other.id && type == other.type && title == other.title && subtitle == other.subtitle &&
           image.isNull() == other.image.isNull() && image.bitmap().cacheKey() == other.image.bitmap().cacheKey();
}

SidebarViewController::SidebarViewController(QWidget* parent) : vl::Screen(parent) {}

QList<SidebarViewController::SidebarItem> SidebarViewController::sidebarSnapshot() {
    QList<SidebarItem> items;
    for (std::size_t i = 0; i < MainTab::all().size(); ++i) {
        const MainTab& tab = MainTab::all()[i];
        items.append({rowIdentifiers()[i], SidebarItemType::row, vl::Strings::text(tab.titleKey), std::nullopt,
                      vl::Image::named(tab.imageName)});
    }
    return items;
}

std::optional<SidebarViewController::SidebarItem> SidebarViewController::itemAt(int row) const {
    if (!m_dataSource || row < 0 || row >= m_dataSource->rowCount())
        return std::nullopt;
    // The item is found by id rather than by position, so a row whose id matches no item gives
    // none.
    const QUuid id = m_dataSource->item(row)->data(idRole).toUuid();
    for (const SidebarItem& item : m_items) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}

void SidebarViewController::viewDidLoad() {
    vl::Screen::viewDidLoad();
    setupCollectionView();
    // Made only after the list view exists; parented to this screen, it lives as long as the
    // sidebar.
    m_dataSource = new QStandardItemModel(this);
    m_collectionView->setModel(m_dataSource);
    connect(m_collectionView, &QListView::clicked, this, [this](const QModelIndex& index) { didSelectItem(index.row()); });
    // Filled before the selection handler is connected, so filling the model triggers no tab
    // change through it.
    applySnapshot();
    // Arrow keys move the highlight, and the tab follows it as a desktop
    // sidebar's does; the keyboard stays in the list, whatever the tab shown
    // asks for, until Tab or Enter takes it into the tab.
    connect(m_collectionView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // selectStoredRow is setting the row and calls didSelectItem itself afterwards.
                if (m_restoringRow)
                    return;
                // Whether the user is moving through the list by keyboard, read before the tab
                // change can take focus away.
                const bool walking = window()->focusWidget() == m_collectionView;
                didSelectItem(current.row());
                // If showing the tab pulled focus into it, focus returns to the list so the arrow
                // keys keep walking the rows.
                if (walking && window()->focusWidget() != m_collectionView)
                    m_collectionView->setFocus(Qt::OtherFocusReason);
            });
    selectStoredRow();
    if (vl::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
}

void SidebarViewController::viewWillAppear(bool animated) {
    vl::Screen::viewWillAppear(animated);
    // Before viewDidLoad there is no model yet, so an appearance that early selects nothing.
    if (m_dataSource)
        selectStoredRow();
}

void SidebarViewController::setupCollectionView() {
    m_collectionView = new QListView(this);
    m_collectionView->setGeometry(rect());
    auto* layout = new QVBoxLayout(this);
    // contentInsetTop leaves 30 pixels above the list.
    layout->setContentsMargins(0, contentInsetTop, 0, 0);
    layout->addWidget(m_collectionView);
    m_collectionView->setItemDelegate(new SidebarCellDelegate(tintColor, m_collectionView));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setMouseTracking(true);
    m_collectionView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_collectionView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_collectionView->setCursor(Qt::PointingHandCursor);
    // Turning off auto-fill on both the view and its viewport lets the parent's background show
    // behind the rows.
    m_collectionView->viewport()->setAutoFillBackground(false);
    m_collectionView->setAutoFillBackground(false);
    vl::nameControl(m_collectionView, "hint.main_sections");
    // Routes the list's key presses through eventFilter below.
    m_collectionView->installEventFilter(this);
}

void SidebarViewController::applySnapshot() {
    m_items = sidebarSnapshot();
    // clear() drops every row, so each call rebuilds the rows from scratch.
    m_dataSource->clear();
    for (const SidebarItem& item : m_items) {
        auto* row = new QStandardItem(item.title);
        row->setData(QVariant::fromValue(item.image), Qt::DecorationRole);
        row->setData(item.id, idRole);
        m_dataSource->appendRow(row);
    }
}

// A stored tab that names no row falls back to the first, as the tab bar does.
void SidebarViewController::selectStoredRow() {
    const int row = lastTabIndex(m_dataSource->rowCount());
    const QModelIndex index = m_dataSource->index(row, 0);
    // The flag brackets only the selection call, so the currentRowChanged handler returns early
    // during it.
    m_restoringRow = true;
    m_collectionView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_restoringRow = false;
    // Called directly so the tab follows even when the current row was already this one and no
    // signal fired.
    didSelectItem(row);
}

void SidebarViewController::didSelectItem(int row) {
    // A row with no item leaves the tab as it is.
    if (itemAt(row))
        selectTab(row);
}

VLTabBarController* SidebarViewController::tabBarController() const {
    vl::SplitViewController* split = vl::SplitViewController::holding(this);
    // Null when the sidebar is not held by a split view or the secondary column holds something
    // else; callers then do nothing.
    return split ? qobject_cast<VLTabBarController*>(split->viewController(vl::SplitViewController::Column::secondary))
                 : nullptr;
}

void SidebarViewController::selectTab(int row) {
    if (VLTabBarController* tabs = tabBarController())
        tabs->tabBarView()->setSelectedIndex(row);
}

bool SidebarViewController::enterTab() {
    VLTabBarController* tabs = tabBarController();
    return tabs && tabs->focusStartingControl();
}

bool SidebarViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_collectionView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored so keypad Enter counts; any other modifier, such as Shift
        // with Tab, leaves the key to the list.
        const bool enters = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        // The key is consumed only when the tab took the focus; otherwise it goes on to the base
        // filter.
        if (enters && enterTab())
            return true;
    }
    return vl::Screen::eventFilter(watched, event);
}
