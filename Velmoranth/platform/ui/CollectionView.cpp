/*
 * Builds a scrolling list or grid from widgets that a data source supplies per section, and places
 * them where a CollectionLayout says. reloadData asks the data source for headers and cells,
 * adopts them onto one content widget and deletes the previous ones that were not taken back.
 * relayout then asks the layout for frames, sizes the content widget, places the cells and places
 * the headers, which may be pinned. Keyboard focus always stays on the view; the focused item is
 * only an index path, shown by a ring widget. Mouse and wheel events from the content and its
 * cells go through eventFilter, which tells taps from drag-scrolls, and an accessibility factory
 * presents the view as a list whose children are its headers and items.
 */
#include "CollectionView.h"

#include "FocusRing.h"
#include "VerticalFlowLayout.h"
#include "installAccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace vl {

namespace {

// Space between a cell's edge and its focus ring.
constexpr qreal ringGap = 3;
// How much of the neighbourhood stays in sight around a focused item.
constexpr int scrollMargin = 8;

// The scrolled widget: it keeps the clicks that reach it, so a press inside
// a collection never reaches a collection around it.
class CollectionContent : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // An accepted mouse event is not passed on to parent widgets, so this is what stops the
    // propagation.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
};

// Walks up three parents (content, viewport, scroll area) and checks that the view's widget() is
// that content, so only a direct child of a collection's content counts; a label inside a cell, or
// null, gives null.
CollectionView* owningView(const QWidget* widget) {
    const QWidget* content = widget ? widget->parentWidget() : nullptr;
    const QWidget* viewport = content ? content->parentWidget() : nullptr;
    auto* view = viewport ? qobject_cast<CollectionView*>(viewport->parentWidget()) : nullptr;
    return view && view->widget() == content ? view : nullptr;
}

// The items and headers in reading order, as assistive technology lists them.
QList<QWidget*> accessibleChildren(const CollectionView& view) {
    // Headers come before the items of their section; a section without a header adds nothing for
    // it. The list is rebuilt on each call, so every accessibility query costs a pass over all
    // items.
    QList<QWidget*> children;
    for (int section = 0; section < view.numberOfSections(); ++section) {
        if (QWidget* header = view.headerForSection(section))
            children << header;
        for (int item = 0; item < view.numberOfItems(section); ++item)
            children << view.cellForItem({section, item});
    }
    return children;
}

class CollectionViewAccessible : public QAccessibleWidget {
public:
    explicit CollectionViewAccessible(CollectionView* view) : QAccessibleWidget(view, QAccessible::List) {}

    int childCount() const override { return int(accessibleChildren(view()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = accessibleChildren(view());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                      : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(accessibleChildren(view()).indexOf(child->object())) : -1;
    }
    // Only reports a child while the view holds keyboard focus, because the cells themselves never
    // take focus.
    QAccessibleInterface* focusChild() const override {
        const std::optional<IndexPath> focused = view().focusedIndexPath();
        if (!view().hasFocus() || !focused)
            return nullptr;
        return QAccessible::queryAccessibleInterface(view().cellForItem(*focused));
    }

private:
    // widget() is the view passed to the constructor, so the cast holds.
    const CollectionView& view() const { return *static_cast<const CollectionView*>(widget()); }
};

// An item or a section header, seen as a child of the view itself. An item
// is pressed (selected) and focused as the items of a list are; the parts a
// cell hides (a review card's empty hint) are not among its children.
class CollectionItemAccessible : public QAccessibleWidget {
public:
    // The header flag picks the role, and the role alone decides below whether actions and
    // list-item states apply.
    CollectionItemAccessible(QWidget* widget, CollectionView* view, bool header)
        : QAccessibleWidget(widget, header ? QAccessible::Heading : QAccessible::ListItem), m_view(view) {}

    // The parent is the view itself, not the content widget or viewport the item actually sits in,
    // so the scroll area's internals stay out of the tree.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                      : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(shownChildren().indexOf(child->object())) : -1;
    }
    // Headers and disabled items offer no actions.
    QStringList actionNames() const override {
        if (role() != QAccessible::ListItem || !widget()->isEnabled())
            return {};
        return {pressAction(), setFocusAction()};
    }
    // Works only for a cell the view still maps to an index path.
    void doAction(const QString& name) override {
        const std::optional<IndexPath> indexPath = m_view ? m_view->indexPathForCell(widget()) : std::nullopt;
        if (!indexPath || !actionNames().contains(name))
            return;
        // Focus is given first because setFocusedIndexPath announces the new item only while the
        // view has focus.
        m_view->setFocus(Qt::OtherFocusReason);
        m_view->setFocusedIndexPath(indexPath);
        if (name == pressAction())
            m_view->selectItem(*indexPath);
    }
    // Falls back only for the name and only when the widget has none of its own.
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty())
            return text;
        // A cell without a name of its own reads out its labels.
        QStringList texts;
        // findChildren searches all descendants, not just direct children; a cell that is itself a
        // label goes first. With visible labels "Title" and "3 cards" the name reads "Title, 3
        // cards".
        QList<QLabel*> labels = widget()->findChildren<QLabel*>();
        if (auto* label = qobject_cast<QLabel*>(widget()))
            labels.prepend(label);
        for (const QLabel* label : labels) {
            if (label->isVisibleTo(widget()) && !label->text().isEmpty())
                texts << label->text();
        }
        return texts.join(QStringLiteral(", "));
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::ListItem) {
            const std::optional<IndexPath> indexPath = m_view ? m_view->indexPathForCell(widget()) : std::nullopt;
            state.focusable = true;
            state.selectable = true;
            // Reflects the view's focused index path, since the cell widget itself has NoFocus.
            state.focused = indexPath && m_view->hasFocus() && m_view->focusedIndexPath() == indexPath;
        }
        return state;
    }

private:
    // Direct child widgets only, skipping separate windows and any child hidden relative to the
    // item.
    QList<QWidget*> shownChildren() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && child->isVisibleTo(widget()))
                children << child;
        }
        return children;
    }

    // Guarded pointer, so a deleted view reads as null and doAction and state do nothing
    // item-specific.
    QPointer<CollectionView> m_view;
};

// Returning null for any other object lets Qt build its usual interface for it.
QAccessibleInterface* accessibleCollection(const QString&, QObject* object) {
    if (auto* view = qobject_cast<CollectionView*>(object))
        return new CollectionViewAccessible(view);
    auto* widget = qobject_cast<QWidget*>(object);
    CollectionView* view = owningView(widget);
    if (!view)
        return nullptr;
    // Both lookups return optionals, and the test is for presence, so the header of section 0
    // still matches.
    if (view->indexPathForCell(widget))
        return new CollectionItemAccessible(widget, view, false);
    if (view->sectionForHeader(widget))
        return new CollectionItemAccessible(widget, view, true);
    return nullptr;
}

// A widget with height-for-width gets the width rounded to whole pixels (120.6 becomes 121); any
// other widget gives its size hint's height whatever the width.
qreal preferredHeight(QWidget* widget, qreal width) {
    if (!widget)
        return 0;
    return widget->hasHeightForWidth() ? widget->heightForWidth(int(std::round(width))) : widget->sizeHint().height();
}

// The ring around the focused item, a little outside it, drawn over the
// cells and under pinned headers in the program's one focus look.
class ItemFocusRing : public QWidget {
public:
    // Clicks over the ring reach the cell beneath; it stays hidden until placeFocusRing shows it.
    ItemFocusRing(const CollectionView& view, QWidget* parent) : QWidget(parent), m_view(view) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    // Room around the item the ring takes.
    static constexpr qreal outset = ringGap + FocusRing::lineWidth;
    // Set through setFocusRingCornerRadius.
    qreal cornerRadius = 8;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // FocusRing draws `inset` inside the outline it is given.
        const qreal grow = FocusRing::inset - FocusRing::lineWidth / 2;
        // Growing the rect by inset less half the line puts the stroke's outer edge on this
        // widget's edge; the radius grows by the same amounts as the rect, so the ring stays
        // concentric with an item whose corner radius is cornerRadius.
        FocusRing::paint(painter, m_view, QRectF(rect()).adjusted(-grow, -grow, grow, grow),
                         cornerRadius + outset + grow, palette().color(QPalette::Highlight));
    }

private:
    const CollectionView& m_view;
};

}  // namespace

// The ring is created before setCollectionViewLayout because its relayout ends in placeFocusRing,
// which uses the ring.
CollectionView::CollectionView(std::unique_ptr<CollectionLayout> layout, QWidget* parent)
    : QScrollArea(parent), m_content(new CollectionContent) {
    // Gives this view and its items the interfaces defined above.
    installAccessibleFactory(accessibleCollection);
    setFrameShape(QFrame::NoFrame);
    // The view takes Tab and click focus; reloadData gives every cell NoFocus, so arrow keys
    // always reach keyPressEvent here.
    setFocusPolicy(Qt::StrongFocus);
    setWidget(m_content);
    // The screen's own background shows through.
    m_content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Lets clicks and wheel turns between cells reach eventFilter.
    m_content->installEventFilter(this);
    m_focusRing = new ItemFocusRing(*this, m_content);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setCollectionViewLayout(std::move(layout));
}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(std::unique_ptr<CollectionLayout> layout) {
    // A null layout falls back to a VerticalFlowLayout, so m_layout is never null afterwards.
    m_layout = layout ? std::move(layout) : std::make_unique<VerticalFlowLayout>();
    const bool vertical = m_layout->scrollDirection() == Qt::Vertical;
    // Only the bar along the scroll direction can appear.
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    relayout();
}

// The previous cells and headers stay in m_oldCells and m_oldHeaders while the data source is
// asked, so takeReusable can take them back; whatever is left afterwards is discarded.
void CollectionView::reloadData() {
    m_oldCells = std::move(m_cells);
    m_cells.clear();
    m_oldHeaders.clear();
    // Each old header goes into a list of its own, so old headers form a generation shaped like
    // the cells, with a section's header at item 0.
    for (const QPointer<QWidget>& header : std::as_const(m_headers))
        m_oldHeaders << QList<QPointer<QWidget>>{header};
    m_headers.clear();
    m_indexPaths.clear();

    const int sections = m_dataSource ? m_dataSource->numberOfSections(*this) : 0;
    for (int section = 0; section < sections; ++section) {
        QWidget* header = m_dataSource->headerForSection(*this, section);
        m_headers << header;
        if (header)
            adopt(header);
        QList<QPointer<QWidget>> cells;
        const int items = m_dataSource->numberOfItems(*this, section);
        for (int item = 0; item < items; ++item) {
            // A null cell becomes an empty widget, so each index path has a widget and a map
            // entry.
            QWidget* cell = m_dataSource->cellForItem(*this, {section, item});
            if (!cell)
                cell = new QWidget;
            m_indexPaths.insert(cell, {section, item});
            adopt(cell);
            // Keeps keyboard focus on the view, which tracks the focused item itself.
            cell->setFocusPolicy(Qt::NoFocus);
            cells << cell;
        }
        m_cells << cells;
    }
    discard(m_oldCells);
    discard(m_oldHeaders);

    // The view is focused but no item was: focus the first one. A focused path that no longer
    // exists moves to the last path in reading order that compares below it, or to the first;
    // focused {1,4} with section 1 now holding two items goes to {1,1}. No focus announcement is
    // made here.
    if (!m_focused && hasFocus() && !indexPaths().isEmpty())
        m_focused = indexPaths().first();
    if (m_focused) {
        const QList<IndexPath> all = indexPaths();
        if (all.isEmpty())
            m_focused.reset();
        else if (!cellForItem(*m_focused)) {
            std::optional<IndexPath> before;
            for (const IndexPath& indexPath : all) {
                if (indexPath < *m_focused)
                    before = indexPath;
            }
            m_focused = before.value_or(all.first());
        }
    }
    // Places everything before showing it, as the comment below explains.
    relayout();
    // Shown once placed: shown before, each would lay its contents out at a
    // default size first, wrapping every text to it, and again at its own.
    for (const QPointer<QWidget>& header : std::as_const(m_headers)) {
        if (header)
            header->show();
    }
    for (const QList<QPointer<QWidget>>& section : std::as_const(m_cells)) {
        for (const QPointer<QWidget>& cell : section)
            cell->show();
    }
}

void CollectionView::invalidateLayout() {
    relayout();
}

// Prefers the widget at the same index path when its dynamic type matches, then the first of that
// type anywhere in reading order. The slot taken is set to null, so discard leaves that widget
// alone. With a TextCell at {0,2}, asking for {0,2} returns it; asking for {5,0} scans and finds
// it too.
QWidget* CollectionView::takeReusable(Generation& generation, const IndexPath& indexPath, const std::type_info& type) {
    const auto matches = [&type](const QPointer<QWidget>& widget) {
        return widget && std::type_index(typeid(*widget)) == std::type_index(type);
    };
    if (indexPath.section < generation.size() && indexPath.item < generation[indexPath.section].size()) {
        QPointer<QWidget>& same = generation[indexPath.section][indexPath.item];
        if (matches(same))
            return std::exchange(same, nullptr);
    }
    for (QList<QPointer<QWidget>>& section : generation) {
        for (QPointer<QWidget>& widget : section) {
            if (matches(widget))
                return std::exchange(widget, nullptr);
        }
    }
    return nullptr;
}

// The event filter is installed only when the widget is reparented here; a widget already on the
// content keeps the one it has.
void CollectionView::adopt(QWidget* widget) {
    if (widget->parentWidget() != m_content) {
        widget->setParent(m_content);
        widget->installEventFilter(this);
    }
    // Qt keeps the first interface asked for; a widget configured before it
    // came here, or while a reload had not yet placed it again, may have one
    // that does not know it is an item.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // Deleting the stale interface makes the next query go through accessibleCollection, which now
    // sees the widget as an item or header.
    if (face && !dynamic_cast<CollectionItemAccessible*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    // Polished now, so it is measured as it will show; it shows once placed.
    widget->ensurePolished();
}

void CollectionView::discard(Generation& generation) {
    for (const QList<QPointer<QWidget>>& section : std::as_const(generation)) {
        for (const QPointer<QWidget>& widget : section) {
            if (!widget)
                continue;
            // A cell may be discarded from inside its own click: delete it later.
            widget->removeEventFilter(this);
            // Hidden at once so it neither paints nor takes input before the deferred deletion.
            widget->hide();
            widget->deleteLater();
        }
    }
    // Leaves the generation empty, so the next takeReusable on it finds nothing.
    generation.clear();
}

// Any section out of range, negative included, has no items.
int CollectionView::numberOfItems(int section) const {
    return section >= 0 && section < m_cells.size() ? int(m_cells[section].size()) : 0;
}

// Out-of-range paths give null; a cell deleted elsewhere also reads as null through its QPointer.
QWidget* CollectionView::cellForItem(const IndexPath& indexPath) const {
    if (indexPath.item < 0 || indexPath.item >= numberOfItems(indexPath.section))
        return nullptr;
    return m_cells[indexPath.section][indexPath.item];
}

QWidget* CollectionView::headerForSection(int section) const {
    return section >= 0 && section < m_headers.size() ? m_headers[section].data() : nullptr;
}

// A linear search; a null header never matches, even against a section without a header.
std::optional<int> CollectionView::sectionForHeader(const QWidget* header) const {
    for (int section = 0; section < m_headers.size(); ++section) {
        if (header && m_headers[section] == header)
            return section;
    }
    return std::nullopt;
}

// The map is rebuilt on each reload, so a cell from an earlier reload has no path.
std::optional<IndexPath> CollectionView::indexPathForCell(const QWidget* cell) const {
    const auto found = m_indexPaths.constFind(cell);
    if (found == m_indexPaths.constEnd())
        return std::nullopt;
    return *found;
}

QList<IndexPath> CollectionView::indexPaths() const {
    QList<IndexPath> all;
    for (int section = 0; section < numberOfSections(); ++section) {
        for (int item = 0; item < numberOfItems(section); ++item)
            all << IndexPath{section, item};
    }
    return all;
}

// Layout frames are relative to the inset area; adding the top-left inset gives content-widget
// coordinates. A frame at (0,0,100,40) with insets left 16 and top 8 becomes (16,8,100,40).
// Out-of-range paths give a null rect.
QRect CollectionView::frameForItem(const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= m_placement.items.size())
        return {};
    const QList<QRectF>& frames = m_placement.items[indexPath.section];
    if (indexPath.item < 0 || indexPath.item >= frames.size())
        return {};
    return frames[indexPath.item].translated(m_contentInset.left(), m_contentInset.top()).toRect();
}

void CollectionView::setContentInset(const QMargins& inset) {
    m_contentInset = inset;
    relayout();
}

QPoint CollectionView::contentOffset() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CollectionView::setContentOffset(const QPoint& offset) {
    horizontalScrollBar()->setValue(offset.x());
    verticalScrollBar()->setValue(offset.y());
}

// Runs on every reload, layout change, inset change and resize; the layout sees only the current
// cells and headers.
void CollectionView::relayout() {
    const QSize viewportSize = viewport()->size();
    CollectionLayout::Content content;
    // A 400×600 viewport with insets of 16 on each side offers 368×568.
    content.size = QSizeF(viewportSize.width() - m_contentInset.left() - m_contentInset.right(),
                          viewportSize.height() - m_contentInset.top() - m_contentInset.bottom());
    for (int section = 0; section < numberOfSections(); ++section) {
        content.itemCounts << numberOfItems(section);
        content.hasHeader << (headerForSection(section) != nullptr);
    }
    content.itemHeightForWidth = [this](const IndexPath& indexPath, qreal width) {
        return preferredHeight(cellForItem(indexPath), width);
    };
    content.headerHeightForWidth = [this](int section, qreal width) {
        return preferredHeight(headerForSection(section), width);
    };
    m_placement = m_layout->place(content);

    const bool vertical = m_layout->scrollDirection() == Qt::Vertical;
    // Along the scroll axis the content is as long as the placed content plus insets, rounded up
    // (1200.4 + 8 + 8 gives 1217); across it the content matches the viewport.
    const QSizeF placed = m_placement.contentSize.grownBy(QMarginsF(m_contentInset));
    m_content->resize(vertical ? QSize(viewportSize.width(), int(std::ceil(placed.height())))
                               : QSize(int(std::ceil(placed.width())), viewportSize.height()));
    // Cells are placed here once; headers go through placePinnedHeaders, which also runs on
    // scrolling.
    for (int section = 0; section < numberOfSections(); ++section) {
        for (int item = 0; item < numberOfItems(section); ++item)
            m_cells[section][item]->setGeometry(frameForItem({section, item}));
    }

    // A pinned header stays up to where the next section starts.
    m_sectionEnds.clear();
    // A section's end is where the next section with a header or items starts; empty sections
    // without a header are skipped, and the last section ends at the content height. Headers
    // missing from the placement read as null rects through value().
    for (int section = 0; section < numberOfSections(); ++section) {
        qreal end = m_placement.contentSize.height();
        for (int next = section + 1; next < numberOfSections(); ++next) {
            const QRectF header = m_placement.headers.value(next);
            if (!header.isNull()) {
                end = header.top();
                break;
            }
            if (!m_placement.items.value(next).isEmpty()) {
                end = m_placement.items[next].first().top();
                break;
            }
        }
        // Stored in content-widget coordinates, as placePinnedHeaders compares it with the scroll
        // offset.
        m_sectionEnds << end + m_contentInset.top();
    }
    placePinnedHeaders();
    placeFocusRing();
}

// Pinning applies only to vertical scrolling; the scroll value is the content y at the top of the
// viewport.
void CollectionView::placePinnedHeaders() {
    const bool pinned = m_layout->pinsSectionHeaders() && m_layout->scrollDirection() == Qt::Vertical;
    const int top = verticalScrollBar()->value();
    for (int section = 0; section < numberOfSections(); ++section) {
        QWidget* header = headerForSection(section);
        const QRectF placed = m_placement.headers.value(section);
        if (!header || placed.isNull())
            continue;
        QRect frame = placed.translated(m_contentInset.left(), m_contentInset.top()).toRect();
        if (pinned) {
            // A header at 300, 40 high, in a section ending at 800: at scroll 100 it stays at 300;
            // at 500 it sits at 500, the viewport top; at 780 it stops at 760, pushed up by the
            // next section.
            const int end = int(m_sectionEnds.value(section)) - frame.height();
            frame.moveTop(qMax(frame.top(), qMin(top, end)));
        }
        header->setGeometry(frame);
        // Raised so headers cover the cells that scroll under them.
        header->raise();
    }
}

void CollectionView::placeFocusRing() {
    if (!isFocusRingVisible()) {
        m_focusRing->hide();
        return;
    }
    const int outset = int(std::ceil(ItemFocusRing::outset));
    // Around what the cell shows as itself: its contents margins lie outside.
    const QRect frame = frameForItem(*m_focused).marginsRemoved(cellForItem(*m_focused)->contentsMargins());
    m_focusRing->setGeometry(frame.adjusted(-outset, -outset, outset, outset));
    m_focusRing->show();
    m_focusRing->raise();
    // Headers go back above the ring so a pinned header covers it as it covers the cell.
    for (const QPointer<QWidget>& header : std::as_const(m_headers)) {
        if (header)
            header->raise();
    }
    m_focusRing->update();
}

// Returns the header's placed height even for a horizontal layout; scrollToItem only uses it for
// vertical scrolling.
qreal CollectionView::pinnedHeaderHeight(int section) const {
    if (!m_layout->pinsSectionHeaders() || !headerForSection(section))
        return 0;
    return m_placement.headers.value(section).height();
}

// Scrolls the least needed to show the item with room for the ring and a margin around it. The top
// is checked first, so an item taller than the viewport shows its top.
void CollectionView::scrollToItem(const IndexPath& indexPath) {
    const QRect frame = frameForItem(indexPath);
    if (frame.isNull())
        return;
    const int outset = int(std::ceil(ItemFocusRing::outset)) + scrollMargin;
    if (m_layout->scrollDirection() == Qt::Vertical) {
        QScrollBar* bar = verticalScrollBar();
        // The top edge must clear the section's pinned header. Say the outset is 12, the header is
        // 40 high, the scroll is at 290 and the frame top at 300: 288 is less than 330, so the
        // scroll goes to 248.
        const int covered = int(pinnedHeaderHeight(indexPath.section));
        if (frame.top() - outset < bar->value() + covered)
            bar->setValue(frame.top() - outset - covered);
        else if (frame.bottom() + outset > bar->value() + viewport()->height())
            bar->setValue(frame.bottom() + outset - viewport()->height());
    } else {
        QScrollBar* bar = horizontalScrollBar();
        if (frame.left() - outset < bar->value())
            bar->setValue(frame.left() - outset);
        else if (frame.right() + outset > bar->value() + viewport()->width())
            bar->setValue(frame.right() + outset - viewport()->width());
    }
}

void CollectionView::setFocusedIndexPath(const std::optional<IndexPath>& indexPath) {
    const std::optional<IndexPath> before = m_focused;
    // A path without a cell clears the focus rather than keeping it.
    m_focused = indexPath && cellForItem(*indexPath) ? indexPath : std::nullopt;
    if (m_focused)
        scrollToItem(*m_focused);
    placeFocusRing();
    // Only a real change is announced, so repeating the same path stays silent.
    if (m_focused != before)
        announceFocusedItem();
}

void CollectionView::announceFocusedItem() {
    // A screen reader follows the item, as it does in a list view, not the
    // view that holds the keyboard for it.
    if (!hasFocus() || !m_focused)
        return;
    // Sent for the cell, not the view, so assistive technology reads the item.
    QAccessibleEvent event(cellForItem(*m_focused), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// The ring shows only after keyboard use, while the view is focused and the focused cell exists.
bool CollectionView::isFocusRingVisible() const {
    return m_keyboardInUse && hasFocus() && m_focused && cellForItem(*m_focused);
}

// m_focusRing is always the ItemFocusRing made in the constructor.
void CollectionView::setFocusRingCornerRadius(qreal radius) {
    static_cast<ItemFocusRing*>(m_focusRing)->cornerRadius = radius;
    m_focusRing->update();
}

// Missing or disabled cells emit nothing; mouse taps, activation keys and the accessible press all
// end here.
void CollectionView::selectItem(const IndexPath& indexPath) {
    const QWidget* cell = cellForItem(indexPath);
    if (!cell || !cell->isEnabled())
        return;
    emit didSelectItem(indexPath);
}

// Marks keyboard use first so the ring shows for the new item.
void CollectionView::moveFocus(const IndexPath& to) {
    m_keyboardInUse = true;
    setFocusedIndexPath(to);
}

// Scores every item by how far ahead of the start it lies and how far off to the side; an unknown
// key gives nothing.
std::optional<IndexPath> CollectionView::neighbour(const IndexPath& from, Qt::Key key) const {
    const QPointF origin = QRectF(frameForItem(from)).center();
    const bool vertical = m_layout->scrollDirection() == Qt::Vertical;
    // The nearest item ahead in the key's direction: nearest row (or column)
    // first, then the one most in line.
    std::optional<IndexPath> best;
    qreal bestAhead = std::numeric_limits<qreal>::max();
    qreal bestAside = std::numeric_limits<qreal>::max();
    for (const IndexPath& candidate : indexPaths()) {
        const QPointF centre = QRectF(frameForItem(candidate)).center();
        const QPointF delta = centre - origin;
        qreal ahead = 0;
        qreal aside = 0;
        switch (key) {
        case Qt::Key_Down: ahead = delta.y(), aside = std::abs(delta.x()); break;
        case Qt::Key_Up: ahead = -delta.y(), aside = std::abs(delta.x()); break;
        case Qt::Key_Right: ahead = delta.x(), aside = std::abs(delta.y()); break;
        case Qt::Key_Left: ahead = -delta.x(), aside = std::abs(delta.y()); break;
        default: return std::nullopt;
        }
        // Items behind, or less than a pixel ahead, including the start item, are skipped.
        if (ahead < 1)
            continue;
        // Across the scrolling direction only items of the same row (or
        // column) count; along it, the next row may lie anywhere.
        const QSizeF sizes = QRectF(frameForItem(candidate)).size() + QRectF(frameForItem(from)).size();
        // Across means Left or Right in a vertical layout, or Up or Down in a horizontal one.
        const bool across = (key == Qt::Key_Left || key == Qt::Key_Right) == vertical;
        // Centres closer than half the summed sizes means the two frames overlap, so they share
        // the row: items 40 high with centres 30 apart qualify.
        if (across && aside >= (vertical ? sizes.height() : sizes.width()) / 2)
            continue;
        // Going down from a centre at (50,20), items centred at (50,70) and (150,70) are both 50
        // ahead and the one in line wins; an item centred at (150,65), 45 ahead, beats both
        // because it is nearer by more than a pixel.
        const bool nearer = ahead < bestAhead - 1;
        const bool sameLine = std::abs(ahead - bestAhead) <= 1;
        if (nearer || (sameLine && aside < bestAside)) {
            best = candidate;
            bestAhead = ahead;
            bestAside = aside;
        }
    }
    return best;
}

// Without any items, keys scroll as in a plain scroll area.
void CollectionView::keyPressEvent(QKeyEvent* event) {
    const QList<IndexPath> all = indexPaths();
    if (all.isEmpty()) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // Without a focused item, keys act from the first one.
    const IndexPath current = m_focused.value_or(all.first());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The first arrow press only focuses and shows the current item; with no neighbour, focus
        // stays but the ring is shown.
        if (!m_focused)
            moveFocus(current);
        else if (const std::optional<IndexPath> next = neighbour(current, Qt::Key(event->key())))
            moveFocus(*next);
        else
            moveFocus(current);
        event->accept();
        return;
    case Qt::Key_Home:
        moveFocus(all.first());
        event->accept();
        return;
    case Qt::Key_End:
        moveFocus(all.last());
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Holding an activation key selects once, not once per repeat.
        if (event->isAutoRepeat()) {
            event->accept();
            return;
        }
        moveFocus(current);
        selectItem(current);
        event->accept();
        return;
    // Other keys, such as Page Up and Page Down, scroll the area.
    default:
        QScrollArea::keyPressEvent(event);
    }
}

void CollectionView::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    // Window activation and a closing popup keep the previous mode, so returning to the window
    // does not show the ring after mouse use; Tab and other reasons, OtherFocusReason from
    // doAction among them, show it.
    if (event->reason() == Qt::MouseFocusReason)
        m_keyboardInUse = false;
    else if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_keyboardInUse = true;
    // Assigned directly, so gaining focus does not announce a focused-item change.
    if (!m_focused && !indexPaths().isEmpty())
        m_focused = indexPaths().first();
    if (m_focused && m_keyboardInUse)
        scrollToItem(*m_focused);
    placeFocusRing();
}

// Focus is already gone here, so placeFocusRing hides the ring.
void CollectionView::focusOutEvent(QFocusEvent* event) {
    QScrollArea::focusOutEvent(event);
    placeFocusRing();
}

// The layout's available size depends on the viewport, so every resize places everything again.
void CollectionView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    relayout();
}

void CollectionView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    // Other headers scroll with the content; only pinned ones move against it.
    if (m_layout->pinsSectionHeaders())
        placePinnedHeaders();
}

// Watched objects are the content and its direct children, the cells and headers; deeper widgets
// are not watched, and their events arrive here only if they ignore them and the events propagate
// to the cell.
bool CollectionView::eventFilter(QObject* watched, QEvent* event) {
    // The scroll area watches its scroll bars too; only the content and what
    // sits on it are this view's to handle.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != m_content && widget->parentWidget() != m_content))
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        // Scrolls here, over a cell as between cells; what this view cannot
        // scroll further goes on to a view around it.
        return wheel(static_cast<QWheelEvent*>(event));
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

bool CollectionView::wheel(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // The dominant axis of the turn picks the bar, so a sideways swipe drives the horizontal bar.
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? horizontalScrollBar() : verticalScrollBar();
    // Cleared first so the result reflects only whether the bar took the event; returning false
    // lets it go on as normal.
    event->ignore();
    QCoreApplication::sendEvent(bar, event);
    return event->isAccepted();
}

bool CollectionView::mouseEvent(QWidget* watched, QMouseEvent* event) {
    // The synthetic release from cancelPress passes straight to the cell.
    if (m_cancellingPress)
        return false;
    // An event ignored by a cell propagates to the content as a new event with the same type,
    // timestamp and global position; this key lets the second sighting be skipped, giving the same
    // answer as the first.
    const auto key = std::make_tuple(int(event->type()), event->timestamp(), event->globalPosition());
    if (key == m_lastMouseEvent)
        return m_dragging;
    m_lastMouseEvent = key;

    const bool vertical = m_layout->scrollDirection() == Qt::Vertical;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return false;
        // Only a left press is tracked; returning false lets the cell still receive it and show
        // itself pressed.
        m_pressTarget = watched;
        m_pressPosition = event->globalPosition();
        m_pressOffset = contentOffset();
        m_dragging = false;
        return false;
    case QEvent::MouseMove: {
        if (!(event->buttons() & Qt::LeftButton) || !m_pressTarget)
            return false;
        const QPointF moved = event->globalPosition() - m_pressPosition;
        const qreal along = vertical ? moved.y() : moved.x();
        // Only movement along the scroll axis counts: with a drag distance of 10, a 4 px move
        // changes nothing.
        if (!m_dragging && std::abs(along) < QApplication::startDragDistance())
            return false;
        if (!m_dragging) {
            m_dragging = true;
            cancelPress();
        }
        // The content follows the pointer from where it was at the press: an offset of 200 and a
        // 35 px move down gives 165.
        if (vertical)
            verticalScrollBar()->setValue(m_pressOffset.y() - int(std::round(along)));
        else
            horizontalScrollBar()->setValue(m_pressOffset.x() - int(std::round(along)));
        // Once dragging, moves are swallowed so the cell sees none of them.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (event->button() != Qt::LeftButton)
            return false;
        // Both are reset on every left release, so the next press starts fresh.
        const bool dragged = std::exchange(m_dragging, false);
        QPointer<QWidget> target = std::exchange(m_pressTarget, nullptr);
        if (dragged)
            return true;
        const std::optional<IndexPath> indexPath = indexPathForCell(watched);
        // A tap selects only when released inside the same cell it pressed; presses on the content
        // between cells never select, having no index path.
        if (!indexPath || target != watched || !watched->rect().contains(event->position().toPoint()))
            return false;
        // Cleared here too because setFocus sends no focus-in event when the view already has
        // focus.
        m_keyboardInUse = false;
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        setFocusedIndexPath(indexPath);
        selectItem(*indexPath);
        // Returning false lets the cell receive its release and react to its own click.
        return false;
    }
    default:
        return false;
    }
}

void CollectionView::cancelPress() {
    // The pressed cell lets go as if the pointer had left it, so it neither
    // stays pressed nor reports a tap.
    if (!m_pressTarget || m_pressTarget == m_content)
        return;
    // A release far outside the cell reads as letting go after leaving it; a QAbstractButton, for
    // instance, emits no click then.
    const QPointF outside(-1e5, -1e5);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent runs synchronously, so the flag covers exactly this release as it passes through
    // eventFilter.
    m_cancellingPress = true;
    QCoreApplication::sendEvent(m_pressTarget, &release);
    m_cancellingPress = false;
}

}  // namespace vl
