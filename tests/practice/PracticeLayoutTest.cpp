#include "QtPrinters.h"
#include "SessionScreensFixture.h"

#include "MemoChoiceViewController.h"
#include "MemoSummeryViewController.h"
#include "PracticeTestQuestions.h"

#include <LayoutFit.h>
#include <Strings.h>

#include <functional>

namespace {

using namespace ScreenTestData;
using namespace SessionQuestions;

// The room the session gets under the menu bar in the window of a 1366 by
// 768 laptop screen and of a 1024 by 640 one, less a window manager's title
// bar and borders (and a panel).
const QSize laptop(1366, 700);
const QSize smallest(1024, 575);
// Shorter still (a netbook's screen): what does not fit scrolls.
const QSize cramped(1024, 480);

struct LayoutCase {
    const char* name;
    std::function<Question()> question;
};

void PrintTo(const LayoutCase& value, std::ostream* out) {
    *out << value.name;
}

using Place = std::tuple<LayoutCase, QSize, const char*>;

class PracticeLayoutTest : public SessionScreensFixture, public ::testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        SessionScreensFixture::SetUp();
        vl::Strings::setTableForTesting(std::get<2>(GetParam()));
    }
};

// Every question screen and the summary, under the session's header, in a
// laptop's window and the smallest one, in each interface language: all of
// it on screen (or in reach of the wheel), no text cut off, nothing on top
// of anything else.
TEST_P(PracticeLayoutTest, EveryScreenShowsAllItHolds) {
    const auto& [screen, size, language] = GetParam();
    practiceQuestions = {screen.question()};
    open(MemoMode::practice, windowAround(size));
    ASSERT_EQ(session->size(), size);
    ASSERT_NE(top<MemoQuestionViewController>(), nullptr);
    EXPECT_TRUE(layoutFits(session)) << "at " << size.width() << "x" << size.height() << " in " << language;
}

Question wordChoice() {
    return question(QuestionType::choice, QuestionCategory::word,
                    word("reizouko", "冷蔵庫", "れいぞうこ", std::nullopt, "refrigerator"), LangKind::romaji,
                    LangKind::hiragana, text("れいぞうこ"), {text("れいぞうご"), text("れえぞうこ"), text("れいそうこ")});
}

Question wordCard() {
    KanaWord fridge = word("reizouko", "冷蔵庫", "れいぞうこ", std::nullopt, "refrigerator");
    fridge.significanceEN = "Literally a cold store house: 冷 cold, 蔵 storehouse, 庫 warehouse.";
    return question(QuestionType::impression, QuestionCategory::word, fridge, LangKind::romaji, LangKind::hiragana);
}

Question longTiles() {
    return question(QuestionType::spell, QuestionCategory::word,
                    word("reizouko", "冷蔵庫", "れいぞうこ", std::nullopt, "refrigerator"), LangKind::romaji,
                    LangKind::hiragana);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PracticeLayoutTest,
    ::testing::Combine(::testing::Values(LayoutCase{"IntroCard", [] { return PracticeTestQuestions::introCard("i"); }},
                                         LayoutCase{"KanaChoice", kaChoice}, LayoutCase{"WordChoice", wordChoice},
                                         LayoutCase{"KanaCard", kaCard}, LayoutCase{"WordCard", wordCard},
                                         LayoutCase{"TileSpelling", longTiles}, LayoutCase{"TypedSpelling", shiTyped}),
                       ::testing::Values(laptop, smallest, cramped), ::testing::Values("en", "base", "tc")),
    [](const auto& info) {
        const QSize size = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width()) + "x" +
               std::to_string(size.height()) + "_" + std::get<2>(info.param);
    });

class SummaryLayoutTest : public SessionScreensFixture, public ::testing::WithParamInterface<QSize> {};

// A long summary scrolls; what shows fits.
TEST_P(SummaryLayoutTest, ALongSummaryScrollsAndShowsAllItHolds) {
    for (int i = 0; i < 12; ++i)
        practiceQuestions << kaChoice();
    open(MemoMode::practice, windowAround(GetParam()));
    for (int i = 0; i < 12; ++i) {
        auto* choice = top<MemoChoiceViewController>();
        ASSERT_NE(choice, nullptr);
        choice->selectAnswer(optionIndex(*choice, "か"));
        advance(MemoChoiceViewController::reportDelay);
    }
    ASSERT_NE(top<MemoSummeryViewController>(), nullptr);
    EXPECT_TRUE(layoutFits(session));
}

INSTANTIATE_TEST_SUITE_P(Windows, SummaryLayoutTest, ::testing::Values(laptop, smallest));

}  // namespace
