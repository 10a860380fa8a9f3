/*
 * Tests the horizontal strip of four training cards in a shown window. A click on each cell
 * reports that card's drill through the callback, prepareForReuse drops the callback, and a strip
 * narrower than its cards scrolls on a sideways wheel while keeping its scroll bar hidden.
 */
#include "TrainningCollectionViewCell.h"

#include <CollectionView.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <optional>

namespace {

class TrainingStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        strip.resize(700, TrainningCollectionViewCell::preferredHeight);
        strip.show();
        // Clicks need exposed, laid-out cells, so the test stops here if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    }

    void clickCard(int item) {
        // Cells are addressed by section 0 and the item's index.
        QWidget* card = strip.collectionView()->cellForItem({0, item});
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    }

    TrainningCollectionViewCell strip;
};

TEST_F(TrainingStripTest, EachCardReportsItsDrill) {
    std::optional<MemoMode> reported;
    strip.callback = [&](MemoMode mode) { reported = mode; };
    // The drills in card order, left to right.
    const MemoMode modes[] = {MemoMode::spell, MemoMode::number, MemoMode::calender, MemoMode::practice};
    for (int item = 0; item < 4; ++item) {
        reported.reset();
        clickCard(item);
        EXPECT_EQ(reported, modes[item]) << "card " << item;
    }
}

TEST_F(TrainingStripTest, TapWithoutACallbackOrAfterReuseDoesNothing) {
    // A click with no callback set must do nothing; the callback set next is then cleared by the
    // reuse, so the later click reports nothing either.
    clickCard(0);
    int reports = 0;
    strip.callback = [&](MemoMode) { ++reports; };
    strip.prepareForReuse();
    clickCard(3);
    EXPECT_EQ(reports, 0);
}

TEST_F(TrainingStripTest, NarrowStripScrollsSidewaysWithoutAScrollBar) {
    strip.resize(400, TrainningCollectionViewCell::preferredHeight);
    // Lets the pending layout events run, so the scroll range reflects the new width.
    QTest::qWait(0);
    QScrollBar* bar = strip.collectionView()->horizontalScrollBar();
    // 20 + 4 x 114 + 3 x 20 + 28 points of cards in 400.
    EXPECT_EQ(bar->maximum(), 564 - strip.collectionView()->viewport()->width());
    EXPECT_FALSE(bar->isVisible());

    const QPointF at = strip.collectionView()->viewport()->rect().center();
    // One notch of horizontal wheel, an angle delta of -120 on x, sent to the viewport must move
    // the hidden bar off 0.
    QWheelEvent sideways(at, strip.mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(strip.collectionView()->viewport(), &sideways);
    EXPECT_GT(bar->value(), 0);
}

}  // namespace
