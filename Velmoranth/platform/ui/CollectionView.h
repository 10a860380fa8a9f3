#pragma once

#include "CollectionLayout.h"
#include "CollectionViewDataSource.h"
#include "IndexPath.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QScrollArea>

#include <memory>
#include <optional>
#include <tuple>
#include <typeindex>
#include <typeinfo>

namespace vl {

// A scrolling collection of sections: each an optional header widget over
// item cells, all placed by a layout object (VerticalFlowLayout for grids,
// ListLayout for rows, HorizontalStripLayout for a sideways strip, or a
// subclass of one of them). Cells and headers are plain widgets.
//
// The wheel and a drag scroll it; a click or Enter/Space on the item with
// keyboard focus selects it. The view is one Tab stop: arrow keys move the
// focus between items by where they stand on screen, Home and End to the
// first and last; the focused item is scrolled into view and shows a ring
// while the keyboard is in use.
//
//     class MyScreen : public vl::Screen, private vl::CollectionViewDataSource {
//         int numberOfSections(const vl::CollectionView&) const override { return 2; }
//         int numberOfItems(const vl::CollectionView&, int section) const override { ... }
//         QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override {
//             auto* cell = view.dequeueReusableCell<MyCell>(indexPath);   // reused or new
//             cell->configure(...);
//             return cell;
//         }
//         QWidget* headerForSection(vl::CollectionView& view, int section) override { ... or nullptr }
//     };
//
//     auto layout = std::make_unique<vl::VerticalFlowLayout>();
//     layout->itemSize = {63, 63};
//     m_view = new vl::CollectionView(std::move(layout), this);
//     m_view->setDataSource(this);
//     m_view->setAccessibleName(...);
//     connect(m_view, &vl::CollectionView::didSelectItem, this, &MyScreen::open);
//     m_view->reloadData();          // again whenever the content may have changed
//
// reloadData() asks the data source again; dequeueReusableCell hands back the
// widget already shown at that index path when its type matches (else one of
// that type that is no longer needed, else a new one), so a reload that
// changes little costs little. The view owns the cells and headers; those
// not handed out again are deleted. Cells lose their own focus (the view
// holds it for them); widgets inside a cell keep theirs.
class CollectionView : public QScrollArea {
    Q_OBJECT
public:
    explicit CollectionView(std::unique_ptr<CollectionLayout> layout, QWidget* parent = nullptr);
    ~CollectionView() override;

    CollectionViewDataSource* dataSource() const { return m_dataSource; }
    // Not owned.
    void setDataSource(CollectionViewDataSource* dataSource) { m_dataSource = dataSource; }
    CollectionLayout& collectionViewLayout() const { return *m_layout; }
    void setCollectionViewLayout(std::unique_ptr<CollectionLayout> layout);

    void reloadData();
    // Places everything again without asking the data source, for a layout
    // whose answers changed.
    void invalidateLayout();

    template <class Cell, class... Args>
    Cell* dequeueReusableCell(const IndexPath& indexPath, Args&&... args) {
        if (auto* cell = dynamic_cast<Cell*>(takeReusable(m_oldCells, indexPath, typeid(Cell))))
            return cell;
        return new Cell(std::forward<Args>(args)...);
    }
    template <class Header, class... Args>
    Header* dequeueReusableHeader(int section, Args&&... args) {
        if (auto* header = dynamic_cast<Header*>(takeReusable(m_oldHeaders, {section, 0}, typeid(Header))))
            return header;
        return new Header(std::forward<Args>(args)...);
    }

    int numberOfSections() const { return int(m_cells.size()); }
    int numberOfItems(int section) const;
    // Null outside the collection.
    QWidget* cellForItem(const IndexPath& indexPath) const;
    QWidget* headerForSection(int section) const;
    std::optional<IndexPath> indexPathForCell(const QWidget* cell) const;
    std::optional<int> sectionForHeader(const QWidget* header) const;
    // Every item in order, section by section.
    QList<IndexPath> indexPaths() const;
    // Where the item sits in the scrolled content (content insets included).
    QRect frameForItem(const IndexPath& indexPath) const;

    // Room around the placed content, inside the scrolled area.
    QMargins contentInset() const { return m_contentInset; }
    void setContentInset(const QMargins& inset);
    QPoint contentOffset() const;
    void setContentOffset(const QPoint& offset);
    // Scrolls the least that shows the whole item (below a pinned header).
    void scrollToItem(const IndexPath& indexPath);

    std::optional<IndexPath> focusedIndexPath() const { return m_focused; }
    // Moves the keyboard focus among the items to `indexPath` and scrolls it
    // into view; it does not take the keyboard focus for the view.
    void setFocusedIndexPath(const std::optional<IndexPath>& indexPath);
    bool isFocusRingVisible() const;
    // Corner radius of the cells; the ring follows it a few points outside
    // the cell's contents rect (a cell's contents margins are outside it).
    void setFocusRingCornerRadius(qreal radius);

    // Selects the item as a click on it would; a disabled cell takes none.
    void selectItem(const IndexPath& indexPath);

signals:
    void didSelectItem(const vl::IndexPath& indexPath);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    using Generation = QList<QList<QPointer<QWidget>>>;

    QWidget* takeReusable(Generation& generation, const IndexPath& indexPath, const std::type_info& type);
    void adopt(QWidget* widget);
    void discard(Generation& generation);
    void relayout();
    void placePinnedHeaders();
    void placeFocusRing();
    bool mouseEvent(QWidget* watched, QMouseEvent* event);
    bool wheel(QWheelEvent* event);
    void cancelPress();
    std::optional<IndexPath> neighbour(const IndexPath& from, Qt::Key key) const;
    void moveFocus(const IndexPath& to);
    void announceFocusedItem();
    qreal pinnedHeaderHeight(int section) const;

    std::unique_ptr<CollectionLayout> m_layout;
    CollectionViewDataSource* m_dataSource = nullptr;
    QWidget* m_content;
    QWidget* m_focusRing;
    Generation m_cells;
    QList<QPointer<QWidget>> m_headers;
    Generation m_oldCells;
    Generation m_oldHeaders;
    QHash<const QWidget*, IndexPath> m_indexPaths;
    CollectionLayout::Placement m_placement;
    QList<qreal> m_sectionEnds;
    QMargins m_contentInset;
    std::optional<IndexPath> m_focused;
    // Off from a click on an item until the next key: the ring is for the keyboard.
    bool m_keyboardInUse = true;

    // The press being followed: on a cell (or the content between cells),
    // where it started, and whether it has turned into a drag.
    QPointer<QWidget> m_pressTarget;
    QPointF m_pressPosition;
    QPoint m_pressOffset;
    bool m_dragging = false;
    bool m_cancellingPress = false;
    // Propagation hands one mouse event to a cell and then to the content:
    // the first to see it handles it.
    std::tuple<int, quint64, QPointF> m_lastMouseEvent;
};

}  // namespace vl
