/*
 * Checks the Today cards and a read-only text field. For the big card, the tests check the colour
 * style, text colours, shadow, glyph or book picture, and lesson for each card type, in light and
 * dark. They also check that an earlier lesson stays through configure and is cleared only by
 * prepareForReuse, and that the card follows a palette change while it shows. The text field tests
 * check its inset rectangles and that it takes no focus. Each small training card is checked for
 * the title, subtitle and colours of its drill.
 */
#include "StaticTextField.h"
#include "TodayBigCardCell.h"
#include "TrainningSmallCardCell.h"

#include <Appearance.h>
#include <ImageView.h>
#include <ShadowView.h>
#include <MemoModeText.h>
#include <Strings.h>
#include <VLStyle.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>

#include <ostream>
#include <gtest/gtest.h>

namespace {

// Reads the WindowText role, which is the colour a QLabel paints its text with.
QColor textColor(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// A hiragana lesson for the single kana a, used as the learning card's lesson.
KanaPresent lessonOfA() {
    KanaData a;
    a.romaji = "a";
    a.hiragana = "あ";
    a.katakana = "ア";
    a.row = "a";
    a.section = "origin";
    return KanaPresent{LangKind::hiragana, a};
}

// The lesson may be nullopt, as for a finished course. The hint is the glyph or mark shown large
// on the card.
CardData learningCard(std::optional<KanaPresent> lesson, const QString& hint) {
    return CardData{CardType::learning, std::move(lesson), "Start learning", "Lesson 1", hint};
}

// A review card carries no lesson and no hint text, so the cell shows its book picture instead of
// a glyph.
CardData reviewCard() {
    return CardData{CardType::review, std::nullopt, "Review", "3 due for review", std::nullopt};
}

TEST(TodayBigCardCell, LearningCardIsGreenWithCreamTextsItsGlyphAndAShadow) {
    TodayBigCardCell cell;
    cell.configure(learningCard(lessonOfA(), "あ"));
    EXPECT_EQ(cell.style(), CardStyle::green);
    ASSERT_TRUE(cell.lesson());
    EXPECT_EQ(cell.lesson()->kana.hiragana, "あ");
    EXPECT_EQ(cell.hintLabel()->text(), "あ");
    EXPECT_FALSE(cell.hintLabel()->isHidden());
    EXPECT_FALSE(cell.shadowView()->isHidden());
    EXPECT_NEAR(textColor(cell.titleLabel()).redF(), 0.948627, 1e-4);  // 241.9, not 242
    EXPECT_EQ(textColor(cell.titleLabel()).rgb(), VLStyle::cream().rgb());
    // On the green card the subtitle is drawn at 73% opacity.
    EXPECT_NEAR(textColor(cell.subTitleLabel()).alphaF(), 0.73f, 1e-3);
    EXPECT_FALSE(cell.bgImageView()->image().isNull());
}

TEST(TodayBigCardCell, CompletedCourseShowsTheMarkInSixtyPointsAndNoLesson) {
    TodayBigCardCell cell;
    cell.prepareForReuse();
    // A freshly reused cell uses the 82-pixel glyph font. A card without a lesson switches it to
    // 60 pixels so the wider mark fits.
    EXPECT_EQ(cell.hintLabel()->font().pixelSize(), 82);
    cell.configure(learningCard(std::nullopt, QString::fromUcs4(U"\U0001F389")));
    EXPECT_FALSE(cell.lesson());
    EXPECT_EQ(cell.hintLabel()->font().pixelSize(), 60);
    EXPECT_EQ(cell.hintLabel()->text(), QString::fromUcs4(U"\U0001F389"));
}

TEST(TodayBigCardCell, LessonOfAnEarlierCardGoesOnlyWithReuse) {
    TodayBigCardCell cell;
    cell.configure(learningCard(lessonOfA(), "あ"));
    // A configure without a lesson does not clear the earlier one. Only prepareForReuse clears it,
    // which the third configure confirms.
    cell.configure(learningCard(std::nullopt, "x"));
    EXPECT_TRUE(cell.lesson());
    cell.prepareForReuse();
    cell.configure(learningCard(std::nullopt, "x"));
    EXPECT_FALSE(cell.lesson());
}

TEST(TodayBigCardCell, ReviewCardAfterReuseIsGreyWithABookAndNoShadowOrGlyph) {
    TodayBigCardCell cell;
    cell.configure(learningCard(lessonOfA(), "あ"));
    // Reuse between the cards checks that nothing from the green learning card survives into the
    // grey one.
    cell.prepareForReuse();
    cell.configure(reviewCard());
    EXPECT_EQ(cell.style(), CardStyle::lightGray);
    EXPECT_TRUE(cell.shadowView()->isHidden());
    EXPECT_TRUE(cell.hintLabel()->isHidden());
    EXPECT_TRUE(cell.hintLabel()->text().isEmpty());
    EXPECT_FALSE(cell.hintImageView()->image().isNull());
    EXPECT_EQ(textColor(cell.titleLabel()), QColor(Qt::black));
    EXPECT_NEAR(textColor(cell.subTitleLabel()).alphaF(), 0.37f, 1e-3);
    EXPECT_EQ(cell.titleLabel()->text(), "Review");
    EXPECT_EQ(cell.subTitleLabel()->text(), "3 due for review");
}

// The grey picture is a light one: in the dark the review card is a raised
// dark grey with light texts.
TEST(TodayBigCardCell, ReviewCardIsARaisedDarkGreyInTheDark) {
    // Runs dark first, then light, each with a fresh cell. The override is cleared after the loop
    // so later tests follow the system again.
    for (bool dark : {true, false}) {
        vl::Appearance::setDarkForTesting(dark);
        TodayBigCardCell cell;
        cell.resize(600, TodayBigCardCell::preferredHeight);
        cell.configure(reviewCard());
        // Samples a pixel well inside the card. In the dark, the picture is removed and this point
        // shows the flat raised grey.
        const QColor ground = cell.grab().toImage().pixelColor(10, 60);
        EXPECT_EQ(cell.bgImageView()->image().isNull(), dark);
        if (dark) {
            EXPECT_EQ(ground, QColor(28, 28, 30));
        } else {
            // In the light, the grey picture shows at this point, so its pixel is light.
            EXPECT_GT(ground.lightness(), 200);
        }
        EXPECT_EQ(textColor(cell.titleLabel()), dark ? QColor(Qt::white) : QColor(Qt::black));
        // Subtitle opacity is 0.6 on the dark grey and 0.37 on the light picture.
        EXPECT_NEAR(textColor(cell.subTitleLabel()).alphaF(), dark ? 0.6f : 0.37f, 1e-3);

        cell.prepareForReuse();
        cell.configure(learningCard(lessonOfA(), "あ"));
        // In the dark, the review card sets a background colour on the picture's layer; reuse must
        // clear it for the learning card.
        EXPECT_FALSE(cell.bgImageView()->layer().backgroundColor) << "the lesson card keeps its green picture";
    }
    vl::Appearance::setDarkForTesting(std::nullopt);
}

// The desktop turning dark while the card shows: Qt tells each widget of the
// application palette's change by a PaletteChange of its own.
TEST(TodayBigCardCell, ReviewCardFollowsTheDesktopTurningDarkWhileItShows) {
    vl::Appearance::setDarkForTesting(false);
    TodayBigCardCell cell;
    cell.configure(reviewCard());
    ASSERT_EQ(textColor(cell.titleLabel()), QColor(Qt::black));

    vl::Appearance::setDarkForTesting(true);
    // Sends the event straight to the cell, which is how the cell learns of the change here; no
    // real application palette changes.
    QEvent changed(QEvent::PaletteChange);
    QCoreApplication::sendEvent(&cell, &changed);
    EXPECT_TRUE(cell.bgImageView()->image().isNull());
    EXPECT_EQ(textColor(cell.titleLabel()), QColor(Qt::white));
    vl::Appearance::setDarkForTesting(std::nullopt);
}

TEST(TodayBigCardCell, LearningCardAfterAReviewCardInTheSameCellHasNoBook) {
    TodayBigCardCell cell;
    cell.configure(reviewCard());
    cell.prepareForReuse();
    cell.configure(learningCard(lessonOfA(), "あ"));
    EXPECT_TRUE(cell.hintImageView()->image().isNull());
    EXPECT_TRUE(cell.hintImageView()->isHidden());
    EXPECT_FALSE(cell.hintLabel()->isHidden());
}

TEST(StaticTextField, TextAndEditingRectanglesSitInsideTheInsets) {
    struct Case {
        qreal insetX, insetY;
        QRect expected;
    };
    const QRect bounds(0, 0, 200, 80);
    // Worked case: insets 10 and 5 on a 200x80 bounds take 10 from each side and 5 from top and
    // bottom, giving QRect(10, 5, 180, 70).
    const Case cases[] = {{0, 0, bounds}, {10, 0, QRect(10, 0, 180, 80)}, {10, 5, QRect(10, 5, 180, 70)}};
    for (const Case& c : cases) {
        // A fresh field for each case, so insets from one case do not carry into the next.
        StaticTextField field;
        field.setInsetX(c.insetX);
        field.setInsetY(c.insetY);
        EXPECT_EQ(field.textRectForBounds(bounds), c.expected);
        EXPECT_EQ(field.editingRectForBounds(bounds), c.expected);
    }
}

TEST(StaticTextField, IsALabelThatTakesNoFocusOrEdits) {
    StaticTextField field;
    EXPECT_TRUE(field.isReadOnly());
    EXPECT_EQ(field.focusPolicy(), Qt::NoFocus);
}

struct TrainingCardCase {
    MemoMode mode;
    const char* titleKey;
    QColor titleColor;
    float subtitleAlpha;
};

// Names each parameterized case by its title key in gtest's output, instead of a byte dump of the
// struct.
void PrintTo(const TrainingCardCase& c, std::ostream* out) {
    *out << c.titleKey;
}

class TrainningSmallCardCellTest : public ::testing::TestWithParam<TrainingCardCase> {};

TEST_P(TrainningSmallCardCellTest, ShowsItsDrillInItsColours) {
    const TrainingCardCase& c = GetParam();
    TrainningSmallCardCell cell;
    cell.configure(c.mode);
    EXPECT_EQ(cell.titleLabel()->text(), vl::Strings::text(c.titleKey));
    EXPECT_EQ(cell.subTitleLabel()->text(), MemoModeText::subtitle(c.mode));
    EXPECT_EQ(textColor(cell.titleLabel()), c.titleColor);
    // The subtitle shares the title's RGB and differs only in alpha, which the next check reads.
    EXPECT_EQ(textColor(cell.subTitleLabel()).rgb(), c.titleColor.rgb());
    EXPECT_NEAR(textColor(cell.subTitleLabel()).alphaF(), c.subtitleAlpha, 1e-3);
    EXPECT_FALSE(cell.cardImageView()->image().isNull());
    EXPECT_FALSE(cell.bgImageView()->image().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Drills, TrainningSmallCardCellTest,
    ::testing::Values(TrainingCardCase{MemoMode::spell, "title.spell", QColor::fromRgbF(0.948627f, 232 / 255.f, 171 / 255.f), 0.65f},
                      TrainingCardCase{MemoMode::number, "title.numbers", Qt::black, 0.44f},
                      TrainingCardCase{MemoMode::calender, "title.date", Qt::white, 0.67f},
                      TrainingCardCase{MemoMode::practice, "title.practice", Qt::white, 0.67f}));

}  // namespace
