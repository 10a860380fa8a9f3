/*
 * Exercises vl::CollectionView in a shown window. A data source supplies sections, items and
 * reusable cells and headers, and the view places them with its layout. The tests cover cell reuse
 * across reloads, the first sizing of new cells, mouse selection versus drag scrolling, the wheel,
 * arrow-key focus and its ring, pinned headers, and the accessible list the view exposes. The
 * fixture builds a grid of 100 x 50 cells, three to a row, and reloads once. Each test then
 * changes the source or the layout and reloads again.
 */
#include "CollectionView.h"
#include "HorizontalStripLayout.h"
#include "VerticalFlowLayout.h"

#include <QAccessible>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using vl::CollectionView;
using vl::IndexPath;

// A label that notes every width it is laid out at.
class WidthLoggingLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Every width the label was resized to, in order; a single entry means it was laid out once.
    QList<int> widths;

protected:
    void resizeEvent(QResizeEvent* event) override {
        widths << event->size().width();
        QLabel::resizeEvent(event);
    }
};

// A cell that reports what it went through: its text sits in a child label,
// as most cells' texts do.
class TestCell : public QWidget {
public:
    // The cell's layout makes the child label follow the cell's size, so the label's logged widths
    // trace how the cell itself was sized.
    TestCell() : label(new WidthLoggingLabel(this)) { new QVBoxLayout(this); layout()->addWidget(label); }
    WidthLoggingLabel* label;
    int presses = 0;
    int releasesInside = 0;
    int releasesOutside = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        QWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Each release is sorted by whether it falls inside the cell's own rectangle, which lets
        // the drag test see a release treated as outside.
        ++(rect().contains(event->position().toPoint()) ? releasesInside : releasesOutside);
        QWidget::mouseReleaseEvent(event);
    }
};

// A second cell type, so a reload with otherCells set can show that a change of type brings new
// widgets.
class OtherCell : public QLabel {};

class TestHeader : public QLabel {
public:
    TestHeader() { setAutoFillBackground(true); }
};

// Sections come only from the size of counts, and numberOfItems indexes it directly. headers and
// otherCells switch what is handed out, and cellsAsked counts calls to cellForItem.
class Source : public vl::CollectionViewDataSource {
public:
    QList<int> counts{3};
    bool headers = false;
    bool otherCells = false;
    int cellsAsked = 0;

    int numberOfSections(const CollectionView&) const override { return int(counts.size()); }
    int numberOfItems(const CollectionView&, int section) const override { return counts[section]; }
    QWidget* cellForItem(CollectionView& view, const IndexPath& indexPath) override {
        ++cellsAsked;
        // Each cell shows its section and item, such as '1.1' for the second item of section 1, so
        // tests and screen-reader names can tell which index path a widget shows.
        const QString text = QString("%1.%2").arg(indexPath.section).arg(indexPath.item);
        if (otherCells) {
            auto* cell = view.dequeueReusableCell<OtherCell>(indexPath);
            cell->setText(text);
            return cell;
        }
        auto* cell = view.dequeueReusableCell<TestCell>(indexPath);
        cell->label->setText(text);
        return cell;
    }
    // Returning nullptr gives the section no header.
    QWidget* headerForSection(CollectionView& view, int section) override {
        if (!headers)
            return nullptr;
        auto* header = view.dequeueReusableHeader<TestHeader>(section);
        header->setText(QString("Section %1").arg(section));
        return header;
    }
};

// A grid of 100 x 50 cells, three to a row in a 300-point wide view.
class CollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto flow = std::make_unique<vl::VerticalFlowLayout>();
        flow->itemSize = {100, 50};
        flow->minimumInteritemSpacing = 0;
        flow->minimumLineSpacing = 10;
        // A raw pointer is kept before ownership moves into the view, so tests can change the
        // layout's settings afterwards.
        layout = flow.get();
        window.resize(300, 200);
        view = new CollectionView(std::move(flow), &window);
        view->resize(300, 200);
        // The grid keeps its three columns whether or not a scroll bar shows.
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setDataSource(&source);
        window.show();
        window.activateWindow();
        // Waits for activation so that key clicks and focus changes reach the view.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view->reloadData();
    }

    // dynamic_cast gives null when the cell is missing or is not a TestCell.
    TestCell* cell(IndexPath indexPath) const { return dynamic_cast<TestCell*>(view->cellForItem(indexPath)); }
    void press(int key) { QTest::keyClick(view, Qt::Key(key)); }
    // The view is the window's only Tab stop: it holds the focus from the start.
    void tabInto() {
        // Clearing first makes setFocus a fresh arrival for a Tab reason, which the view answers
        // with a visible ring, unlike a click.
        view->clearFocus();
        view->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(view->hasFocus());
    }
    // Content coordinates of what the viewport shows: its origin is the scroll offset.
    QRect visibleRect() const { return QRect(view->contentOffset(), view->viewport()->size()); }

    QWidget window;
    Source source;
    vl::VerticalFlowLayout* layout = nullptr;
    CollectionView* view = nullptr;
};

TEST_F(CollectionViewTest, AReloadKeepsTheCellsItCanAndDropsTheRest) {
    source.counts = {4, 2};
    view->reloadData();
    QPointer<QWidget> first = view->cellForItem({0, 0});
    QPointer<QWidget> last = view->cellForItem({1, 1});
    ASSERT_TRUE(first && last);
    EXPECT_EQ(cell({1, 1})->label->text(), "1.1");
    // Item 3 wraps to the second row, one 50-point row plus 10 points of spacing down.
    EXPECT_EQ(view->frameForItem({0, 3}), QRect(0, 60, 100, 50));

    source.counts = {4, 1};
    view->reloadData();
    EXPECT_EQ(view->cellForItem({0, 0}), first) << "same index path, same type: the same widget";
    EXPECT_EQ(view->numberOfItems(1), 1);
    // A cell no longer needed is hidden at once but deleted later, so posted deferred deletes are
    // flushed before the pointer is checked.
    EXPECT_FALSE(last->isVisible()) << "no longer needed";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull());

    source.otherCells = true;
    view->reloadData();
    EXPECT_NE(view->cellForItem({0, 0}), first) << "another type: a new widget";
    EXPECT_NE(dynamic_cast<OtherCell*>(view->cellForItem({0, 0})), nullptr);
    // With counts of {4, 1} there is no section 2, so there is no cell for it.
    EXPECT_EQ(view->cellForItem({2, 0}), nullptr);
    EXPECT_EQ(view->indexPathForCell(view->cellForItem({1, 0})), (IndexPath{1, 0}));
}

// A new cell shows once it has its place, so its contents are laid out at its
// own size only, not first at a default one (texts wrapped twice).
TEST_F(CollectionViewTest, ANewCellLaysItsContentsOutAtItsOwnSizeOnly) {
    layout->itemSize = {150, 50};
    source.counts = {5};
    view->reloadData();
    const TestCell* fresh = cell({0, 4});
    ASSERT_TRUE(fresh && fresh->isVisible());
    // Exactly one logged width, equal to the label's current width: the cell was never laid out at
    // any other size before it was placed.
    EXPECT_EQ(fresh->label->widths, QList<int>{fresh->label->width()});
}

TEST_F(CollectionViewTest, AClickAnywhereInACellSelectsItsItem) {
    QSignalSpy selected(view, &CollectionView::didSelectItem);
    QTest::mouseClick(cell({0, 1}), Qt::LeftButton);
    // The second click lands on the child label, so a click on a cell's contents selects as well.
    QTest::mouseClick(cell({0, 2})->label, Qt::LeftButton);
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[0][0].value<IndexPath>(), (IndexPath{0, 1}));
    EXPECT_EQ(selected[1][0].value<IndexPath>(), (IndexPath{0, 2}));
    EXPECT_EQ(view->focusedIndexPath(), (IndexPath{0, 2}));
    EXPECT_FALSE(view->isFocusRingVisible()) << "the ring is for the keyboard";

    QTest::mousePress(cell({0, 0}), Qt::LeftButton);
    QTest::mouseRelease(cell({0, 1}), Qt::LeftButton);
    EXPECT_EQ(selected.size(), 2) << "pressed on one item, let go on another";
}

TEST_F(CollectionViewTest, ADragScrollsWithoutSelectingAndLetsThePressedCellGo) {
    source.counts = {30};
    view->reloadData();
    QSignalSpy selected(view, &CollectionView::didSelectItem);
    TestCell* pressed = cell({0, 4});
    // The pointer's way over the window; the cell moves under it as it drags.
    const QPoint start = pressed->mapTo(&window, QPoint(50, 40));
    // at is evaluated on each call, so it maps the fixed window point through the cell's position
    // at that moment. Dragging the pointer up 80 therefore scrolls the content by exactly 80.
    const auto at = [&](int up) { return pressed->mapFrom(&window, start - QPoint(0, up)); };
    QTest::mousePress(pressed, Qt::LeftButton, {}, at(0));
    QTest::mouseMove(pressed, at(10));
    QTest::mouseMove(pressed, at(80));
    EXPECT_EQ(view->contentOffset().y(), 80);
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, at(80));
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(pressed->presses, 1);
    // The cell still gets one release, reported as outside, so it drops any pressed look without
    // acting as clicked.
    EXPECT_EQ(pressed->releasesOutside, 1) << "released as if the pointer had left it";
    EXPECT_EQ(pressed->releasesInside, 0);
}

TEST_F(CollectionViewTest, TheWheelScrollsOverCells) {
    source.counts = {30};
    view->reloadData();
    TestCell* under = cell({0, 1});
    // An angle delta of -120 is one wheel notch turned towards the user, which scrolls down. The
    // event goes to the cell, not the view, so the view has to scroll for its child.
    QWheelEvent wheel(QPointF(10, 10), under->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(under, &wheel);
    EXPECT_GT(view->contentOffset().y(), 0);
}

TEST_F(CollectionViewTest, ArrowKeysMoveTheFocusByWhereItemsStandAndEnterSelects) {
    source.counts = {5, 3};
    view->reloadData();
    tabInto();
    EXPECT_EQ(view->focusedIndexPath(), (IndexPath{0, 0}));
    EXPECT_TRUE(view->isFocusRingVisible());

    struct Step {
        int key;
        IndexPath focused;
    };
    // Section 0: 0 1 2 / 3 4; section 1: 0 1 2.
    const Step steps[] = {
        {Qt::Key_Right, {0, 1}}, {Qt::Key_Down, {0, 4}},  {Qt::Key_Right, {0, 4}}, {Qt::Key_Down, {1, 1}},
        {Qt::Key_Right, {1, 2}}, {Qt::Key_Up, {0, 4}},    {Qt::Key_Left, {0, 3}},  {Qt::Key_Up, {0, 0}},
        {Qt::Key_Up, {0, 0}},    {Qt::Key_End, {1, 2}},   {Qt::Key_Home, {0, 0}},
    };
    // Up from section 1's item 2 lands on section 0's item 4, because the row above has no item in
    // that column. Right at the end of a row and Up on the top row leave the focus where it was.
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(view->focusedIndexPath(), step.focused) << QTest::toString(Qt::Key(step.key));
    }

    QSignalSpy selected(view, &CollectionView::didSelectItem);
    // From item 0, Down moves to item 3. Both Return and Space then select it, giving two
    // selections.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[0][0].value<IndexPath>(), (IndexPath{0, 3}));
}

TEST_F(CollectionViewTest, TheFocusedItemIsScrolledIntoViewAndRinged) {
    source.counts = {30};
    view->reloadData();
    tabInto();
    press(Qt::Key_End);
    EXPECT_TRUE(visibleRect().contains(view->frameForItem({0, 29})));
    press(Qt::Key_Home);
    EXPECT_EQ(view->contentOffset().y(), 0);
    // From item 0, four Downs pass 3, 6 and 9 to item 12, on row 4 at y 240, which has to be
    // scrolled into view.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    const QRect focused = view->frameForItem({0, 12});
    EXPECT_TRUE(visibleRect().contains(focused));
    bool ringed = false;
    // The ring is taken to be a visible direct child of the content widget that is not a cell and
    // whose frame contains the focused cell's frame without being equal to it.
    for (const QWidget* child : view->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!view->indexPathForCell(child) && child->isVisible() && child->geometry().contains(focused) &&
            child->geometry() != focused)
            ringed = true;
    }
    EXPECT_TRUE(ringed) << "a ring around the focused cell";

    view->clearFocus();
    // With the focus gone, the ring is no longer shown.
    EXPECT_FALSE(view->isFocusRingVisible());
}

TEST_F(CollectionViewTest, TheRingSurroundsWhatACellShowsAsItselfLeavingItsMarginsOut) {
    tabInto();
    press(Qt::Key_Home);
    view->cellForItem({0, 0})->setContentsMargins(30, 20, 0, 0);
    // Moving away and back makes the view place the ring again after the margins changed.
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    const QRect shown = view->frameForItem({0, 0}).adjusted(30, 20, 0, 0);
    QRect ring;
    for (const QWidget* child : view->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!view->indexPathForCell(child) && child->isVisible() && child->geometry().contains(shown))
            ring = child->geometry();
    }
    // The ring is required to start inside the frame, by the margins left out.
    ASSERT_FALSE(ring.isNull());
    EXPECT_GT(ring.left(), view->frameForItem({0, 0}).left());
    EXPECT_GT(ring.top(), view->frameForItem({0, 0}).top());
}

TEST_F(CollectionViewTest, AReloadKeepsTheFocusOnAnItemThatStillExists) {
    source.counts = {6};
    view->reloadData();
    view->setFocusedIndexPath(IndexPath{0, 5});
    source.counts = {3};
    view->reloadData();
    // Item 5 is gone after the reload, so the focus falls back to the last item that is left, {0,
    // 2}. With no items at all, no index path remains focused.
    EXPECT_EQ(view->focusedIndexPath(), (IndexPath{0, 2}));
    source.counts = {};
    view->reloadData();
    EXPECT_FALSE(view->focusedIndexPath());
}

TEST_F(CollectionViewTest, PinnedHeadersStayOnTopUntilTheNextSectionPushesThemAway) {
    source.counts = {9, 9, 9};
    source.headers = true;
    layout->headerHeight = 30;
    layout->sectionHeadersPinToVisibleBounds = true;
    view->reloadData();
    QWidget* first = view->headerForSection(0);
    QWidget* second = view->headerForSection(1);
    ASSERT_TRUE(first && second);
    // Section 0: header 0-30, rows at 30, 90, 150 (to 200); section 1 from 200.
    view->setContentOffset({0, 100});
    EXPECT_EQ(first->y(), 100);
    // At an offset of 185 the second header starts at 200, only 15 below the top. The pinned
    // 30-point first header is pushed up to 200 - 30 = 170.
    view->setContentOffset({0, 185});
    EXPECT_EQ(first->y(), 170) << "pushed up by the next header";
    view->setContentOffset({0, 250});
    EXPECT_EQ(second->y(), 250);

    // Unpinning takes effect once the layout is invalidated, and the second header returns to its
    // laid-out place at 200.
    layout->sectionHeadersPinToVisibleBounds = false;
    view->invalidateLayout();
    EXPECT_EQ(second->y(), 200);
}

TEST_F(CollectionViewTest, AssistiveTechnologySeesAListOfHeadersAndItems) {
    source.counts = {2};
    source.headers = true;
    layout->headerHeight = 30;
    view->setAccessibleName("Lessons");
    view->reloadData();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Lessons");
    // The header comes first, then the two items in order, so child 2 is item 0.1.
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(0)->role(), QAccessible::Heading);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Section 0");
    QAccessibleInterface* item = list->child(2);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), "0.1") << "a cell without a name reads its labels";
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), 2);

    tabInto();
    // After tabbing in the focus is on item 0, so one Right puts it on the item checked here.
    press(Qt::Key_Right);
    EXPECT_TRUE(item->state().focused);
    EXPECT_EQ(list->focusChild(), item);
}

// As the items of a list view: pressing an item through the accessibility
// interface selects it, asking for focus moves the keyboard to it, and the
// item says whether it holds the focus. A disabled item offers nothing, and
// what a cell hides is not among its parts.
TEST_F(CollectionViewTest, AnItemIsPressedAndFocusedThroughItsAccessibleActions) {
    QSignalSpy selected(view, &CollectionView::didSelectItem);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(cell({0, 1}));
    ASSERT_NE(item->actionInterface(), nullptr);
    const QStringList actions = item->actionInterface()->actionNames();
    EXPECT_EQ(actions.first(), QAccessibleActionInterface::pressAction()) << "the default action";
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::setFocusAction()));
    EXPECT_FALSE(item->state().focused);

    // Asking for focus moves the view's keyboard focus to the item without selecting it.
    item->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(view->focusedIndexPath(), (IndexPath{0, 1}));
    EXPECT_TRUE(item->state().focused);
    EXPECT_TRUE(item->state().focusable);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(cell({0, 0}))->state().focused);
    EXPECT_EQ(selected.count(), 0);

    QAccessibleInterface* last = QAccessible::queryAccessibleInterface(cell({0, 2}));
    // Pressing selects and also moves the focus, so the earlier item no longer reports it.
    last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().value<IndexPath>(), (IndexPath{0, 2}));
    EXPECT_TRUE(last->state().focused);
    EXPECT_FALSE(item->state().focused);

    // Once the cell is disabled, selection by accessible press, by selectItem and by Return all
    // leave the count at one.
    cell({0, 2})->setEnabled(false);
    EXPECT_TRUE(last->actionInterface()->actionNames().isEmpty());
    last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    view->selectItem({0, 2});
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(selected.count(), 1) << "a disabled item takes no selection";

    // The visible label is the item's one child; a hidden label is not among its parts.
    EXPECT_EQ(item->childCount(), 1);
    cell({0, 1})->label->hide();
    EXPECT_EQ(item->childCount(), 0);
}

// A screen reader may ask about a cell for the first time while a reload
// fills it again (its new name tells it to): the cell is an item all the
// same once placed.
TEST_F(CollectionViewTest, ACellAskedAboutWhileReloadingIsStillAnItem) {
    class AskingSource : public Source {
    public:
        QWidget* cellForItem(CollectionView& view, const IndexPath& indexPath) override {
            QWidget* cell = Source::cellForItem(view, indexPath);
            cell->setAccessibleName(QString("Cell %1").arg(++named));
            QAccessible::queryAccessibleInterface(cell);
            return cell;
        }
        int named = 0;
    } asking;
    view->setDataSource(&asking);
    view->reloadData();
    // The cached interface of cell 0.1 is deleted, so the query made inside cellForItem during the
    // next reload builds it afresh while the reload is still under way.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(cell({0, 1}))));
    view->reloadData();
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(cell({0, 1}));
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->parent(), QAccessible::queryAccessibleInterface(view));
    EXPECT_TRUE(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The fixture's source is put back before asking goes out of scope, so the view does not keep
    // a pointer to a destroyed source.
    view->setDataSource(&source);
}

TEST(CollectionViewNestingTest, AClickInsideAnInnerStripSelectsOnlyThere) {
    Source outerSource;
    outerSource.counts = {1};
    Source innerSource;
    innerSource.counts = {4};
    auto outerLayout = std::make_unique<vl::VerticalFlowLayout>();
    outerLayout->itemSize = {400, 120};
    QWidget window;
    window.resize(400, 300);
    CollectionView outer(std::move(outerLayout), &window);
    outer.resize(400, 300);
    outer.setDataSource(&outerSource);
    window.show();
    outer.reloadData();

    auto strip = std::make_unique<vl::HorizontalStripLayout>();
    strip->itemSize = {150, 100};
    // The inner view is a child of the outer view's only cell, so clicks on it pass through that
    // cell; the outer view must not count them as a click on its own item.
    auto* inner = new CollectionView(std::move(strip), outer.cellForItem({0, 0}));
    inner->setGeometry(0, 0, 400, 110);
    inner->setDataSource(&innerSource);
    inner->reloadData();
    inner->show();

    QSignalSpy outerSelected(&outer, &CollectionView::didSelectItem);
    QSignalSpy innerSelected(inner, &CollectionView::didSelectItem);
    QTest::mouseClick(inner->cellForItem({0, 1}), Qt::LeftButton);
    EXPECT_EQ(innerSelected.size(), 1);
    EXPECT_TRUE(outerSelected.isEmpty());
}

}  // namespace
