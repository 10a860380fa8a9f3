/*
 * Tests the lesson tile and its layout. The fixture shows one LessonCell at LessonCell::side
 * square, holding a hiragana lesson on the base strings table. Each test drives the cell through
 * setProgress, setKanaPresent or resize, then reads back its status, ring path, fonts, colours or
 * painted pixels. TearDown resets the strings table and any forced dark appearance, so one test's
 * look does not carry into the next. A separate test checks LessonLayout::place on fixed content,
 * with no cell involved.
 */
#include "BorderColors.h"
#include "LessonCell.h"
#include "LessonLayout.h"
#include "QtPrinters.h"

#include <Appearance.h>
#include <Strings.h>
#include <SystemColors.h>

#include <gtest/gtest.h>

namespace {

// Builds a lesson in the k section: type "digraph" gives the kya entry, and any other type gives
// the plain ka entry. The script decides which kana the tile shows.
KanaPresent lesson(LangKind script, const QString& type = "kana") {
    KanaData kana;
    kana.romaji = type == "digraph" ? "kya" : "ka";
    kana.hiragana = type == "digraph" ? "きゃ" : "か";
    kana.katakana = type == "digraph" ? "キャ" : "カ";
    kana.row = type == "digraph" ? "ya" : "a";
    kana.section = "k";
    kana.type = type;
    return {script, kana};
}

class LessonCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        vl::Strings::setTableForTesting("base");
        cell.resize(LessonCell::side, LessonCell::side);
        // The cell is shown so grab() paints real pixels. Texts are refreshed here only by
        // updateTexts, so it follows setKanaPresent.
        cell.show();
        cell.setKanaPresent(lesson(LangKind::hiragana));
        cell.updateTexts();
    }
    void TearDown() override {
        vl::Strings::setTableForTesting(QString());
        vl::Appearance::setDarkForTesting(std::nullopt);
    }

    LessonCell cell;
};

TEST_F(LessonCellTest, ProgressDecidesTheStatusAndItsLook) {
    struct Case {
        float progress;
        LessonStatus status;
        bool finishedLook;
    };
    // The 0.25 case after 1.0 checks that a finished tile goes back to the learning look and drops
    // its background image.
    const Case cases[] = {
        {0.0f, LessonStatus::locked, false},
        {0.5f, LessonStatus::learning, false},
        {1.0f, LessonStatus::finished, true},
        {0.25f, LessonStatus::learning, false},
    };
    for (const Case& c : cases) {
        cell.setProgress(c.progress);
        EXPECT_EQ(cell.status(), c.status) << c.progress;
        EXPECT_EQ(cell.isCircleHidden(), c.finishedLook) << c.progress;
        EXPECT_EQ(cell.isRingHidden(), c.finishedLook) << c.progress;
        EXPECT_EQ(cell.bgImage().isNull(), !c.finishedLook) << "a finished tile sits on the green disc, "
                                                               "and loses it again after a reset";
        EXPECT_EQ(cell.textColor(), c.finishedLook ? QColor(Qt::white) : vl::SystemColors::label()) << c.progress;
    }

    // The previous case left the status at learning; nullopt must keep it and report no progress.
    cell.setProgress(std::nullopt);
    EXPECT_EQ(cell.status(), LessonStatus::learning) << "an absent progress changes nothing";
    EXPECT_EQ(cell.progress(), std::nullopt);
}

TEST_F(LessonCellTest, TheRingRunsClockwiseFromTwelveOClockToTheProgress) {
    cell.setProgress(0.0f);
    const QPainterPath empty = cell.progressCircleLayer().path;
    // At zero progress the start and end angles are equal, so the path begins and ends at the same
    // point.
    EXPECT_EQ(empty.pointAtPercent(0), empty.pointAtPercent(1)) << "start and end angle equal";

    cell.setProgress(0.5f);
    const QPainterPath half = cell.progressCircleLayer().path;
    // The ring is inset 1.5 from the edge. After the resize to 80, the end at six o'clock lies at
    // 40 + (40 − 1.5) = 78.5.
    const qreal radius = LessonCell::side / 2.0 - 1.5;
    const QPointF centre(LessonCell::side / 2.0, LessonCell::side / 2.0);
    const QPointF start = half.pointAtPercent(0);
    const QPointF middle = half.pointAtPercent(0.5);
    const QPointF end = half.pointAtPercent(1);
    EXPECT_NEAR(start.x(), centre.x(), 0.01);
    EXPECT_NEAR(start.y(), centre.y() - radius, 0.01) << "twelve o'clock";
    // Screen y grows downward, so reaching three o'clock halfway from twelve means the ring runs
    // clockwise.
    EXPECT_NEAR(middle.x(), centre.x() + radius, 0.01) << "through three o'clock: clockwise";
    EXPECT_NEAR(end.y(), centre.y() + radius, 0.01) << "six o'clock";

    cell.resize(80, 80);
    EXPECT_NEAR(cell.progressCircleLayer().path.pointAtPercent(1).y(), 80 - 1.5, 0.01) << "follows the size";
}

TEST_F(LessonCellTest, TextIsTheKanaInTheLessonsScriptThenTheSmallerRowSuffix) {
    struct Case {
        KanaPresent lesson;
        QString text;
        int kanaSize;
        int suffixSize;
    };
    // The text is the lesson's kana in its script plus the row suffix. The two-kana digraph gets
    // smaller fonts, 20 and 15 against 25 and 18.
    const Case cases[] = {
        {lesson(LangKind::hiragana), "か行", 25, 18},
        {lesson(LangKind::katakana), "カ行", 25, 18},
        {lesson(LangKind::katakana, "digraph"), "キャ行", 20, 15},
    };
    for (const Case& c : cases) {
        cell.setKanaPresent(c.lesson);
        cell.updateTexts();
        EXPECT_EQ(cell.text(), c.text);
        EXPECT_EQ(cell.kanaFont().pixelSize(), c.kanaSize) << c.text.toStdString();
        EXPECT_EQ(cell.suffixFont().pixelSize(), c.suffixSize) << c.text.toStdString();
        EXPECT_TRUE(cell.kanaFont().bold());
    }
    cell.setProgress(0.5f);
    // The katakana digraph from the last case is still set. The accessible name is the text, a
    // comma, then progress as a whole percent: 0.5 gives 50%.
    EXPECT_EQ(cell.accessibleName(), "キャ行, 50%");
}

TEST_F(LessonCellTest, InTheDarkTheFaceIsTheBackgroundAndTheOutlineFaint) {
    // Dark mode makes the border gray at 30% alpha and the circle background the system
    // background.
    vl::Appearance::setDarkForTesting(true);
    cell.setProgress(0.5f);
    QColor faint = grayBorderColor();
    faint.setAlphaF(0.3f);
    EXPECT_EQ(cell.circleBorder(), faint);
    EXPECT_EQ(LessonCell::circleBackgroundColor().resolved(), vl::SystemColors::systemBackground());

    vl::Appearance::setDarkForTesting(false);
    // The border colour is resolved when setProgress applies the look. Switching to light leaves
    // the faint border until the next setProgress.
    EXPECT_EQ(cell.circleBorder(), faint) << "resolved when the look was applied";
    cell.setProgress(0.5f);
    EXPECT_EQ(cell.circleBorder(), grayBorderColor());
    EXPECT_EQ(LessonCell::circleBackgroundColor().resolved(), QColor(Qt::white));
}

TEST_F(LessonCellTest, TheTileIsPaintedAsItsStatusSays) {
    // Sample points are the ring's top edge and a point 7 pixels down, inside the face. A pixel at
    // the left edge, mid-height, lies outside the half ring that runs clockwise from twelve to
    // six.
    const QPoint ringTop(LessonCell::side / 2, 1);
    const QPoint face(LessonCell::side / 2, 7);
    cell.setProgress(0.5f);
    QImage picture = cell.grab().toImage();
    EXPECT_EQ(picture.pixelColor(ringTop).rgb(), LessonCell::ringColor().rgb()) << "the ring starts at twelve o'clock";
    EXPECT_EQ(picture.pixelColor(QPoint(1, LessonCell::side / 2)).rgb(), grayBorderColor().rgb()) << "left half: outline only";
    EXPECT_EQ(picture.pixelColor(face).rgb(), QColor(Qt::white).rgb());

    cell.setProgress(1.0f);
    picture = cell.grab().toImage();
    const QColor disc = picture.pixelColor(face);
    // A 40-point margin between green and red checks for a green disc without needing its exact
    // colour.
    EXPECT_GT(disc.green(), disc.red() + 40) << "the green disc";
}

// Width 400 centres each 63-pixel tile at (400 − 63) / 2 = 168.5. The 60-high header is followed
// by a 40 gap, so the first tile sits at 100. The next tile starts at 208, a 45 gap after 163. The
// second header starts 40 below the last tile, at 311.
TEST(LessonLayoutTest, OneCentredTilePerLineUnderEachHeader) {
    LessonLayout layout;
    vl::CollectionLayout::Content content;
    content.size = QSizeF(400, 600);
    content.itemCounts = {2, 1};
    content.hasHeader = {true, true};
    const auto placed = layout.place(content);
    EXPECT_EQ(placed.headers[0], QRectF(0, 0, 400, 60));
    EXPECT_EQ(placed.items[0][0], QRectF(168.5, 100, 63, 63));
    EXPECT_EQ(placed.items[0][1], QRectF(168.5, 208, 63, 63));
    EXPECT_EQ(placed.headers[1].top(), 208 + 63 + 40);
    EXPECT_TRUE(layout.pinsSectionHeaders());
}

}  // namespace
