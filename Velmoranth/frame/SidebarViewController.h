#pragma once

#include "Image.h"
#include "Screen.h"
#include "SidebarItemType.h"
#include "SidebarSection.h"

#include <QUuid>

#include <optional>

class QListView;
class VLTabBarController;
class QStandardItemModel;

// The left column of the split view: one row per main tab, in tab order.
// Choosing a row shows that tab, as a tap on the floating bar does; the row
// of the remembered tab is selected whenever the sidebar loads or reappears.
class SidebarViewController : public vl::Screen {
    Q_OBJECT
public:
    struct SidebarItem {
        QUuid id;
        SidebarItemType type = SidebarItemType::row;
        QString title;
        std::optional<QString> subtitle;
        vl::Image image;

        bool operator==(const SidebarItem& other) const;
    };

    explicit SidebarViewController(QWidget* parent = nullptr);

    QListView* collectionView() const { return m_collectionView; }
    QStandardItemModel* dataSource() const { return m_dataSource; }

    // The four rows, with identifiers made once per process.
    static QList<SidebarItem> sidebarSnapshot();
    // The item shown at `row`, or none.
    std::optional<SidebarItem> itemAt(int row) const;

    void didSelectItem(int row);
    void selectTab(int row);
    // Tab, Enter or Return in the list: the keyboard goes into the tab shown.
    bool enterTab();

    static const QColor tintColor;
    static constexpr int contentInsetTop = 30;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    VLTabBarController* tabBarController() const;
    void setupCollectionView();
    void applySnapshot();
    void selectStoredRow();

    QListView* m_collectionView = nullptr;
    QStandardItemModel* m_dataSource = nullptr;
    QList<SidebarItem> m_items;
    bool m_restoringRow = false;
};
