/*
 * Runs a spelling session end to end by mouse and keys. It gives a wrong then a right choice with
 * an impression card in between, then tile spelling, typed spelling and the summary. Fake time
 * advances between screens, so the recorded response times can be checked against exact values.
 */
#include "QtPrinters.h"
#include "SessionScreensFixture.h"

#include "MemoCell.h"
#include "MemoChoiceViewController.h"
#include "MemoControlViewController.h"
#include "MemoQuestionScreenFactory.h"
#include "MemoSummeryViewController.h"
#include "MemoWordImpressionWithoutSceneViewController.h"
#include "SpellKanaCell.h"
#include "SpellViewController.h"
#include "SpellWithoutSceneViewController.h"

#include <Appearance.h>
#include <VLButton.h>
#include <VLNavigationController.h>
#include <VLTextField.h>

#include <QTest>

namespace {

using namespace ScreenTestData;

class QuestionScreensInSessionTest : public SessionScreensFixture {
protected:
    static void tap(const MemoChoiceViewController& screen, const QString& option) {
        // Clicks the cell of the option with this text, wherever the screen placed it.
        QTest::mouseClick(screen.cells().at(optionIndex(screen, option)), Qt::LeftButton);
    }
};

TEST_F(QuestionScreensInSessionTest, ASpellingSessionRunsThroughEveryScreenToTheSummary) {
    // The kana has origins, so its impression card has an origin to show.
    const KanaData ka = kana("ka", "か", "カ", "kana", "加", "加");
    services.spellQuestions = {
        question(QuestionType::choice, QuestionCategory::kana, ka, LangKind::romaji, LangKind::hiragana, text("か"),
                 {text("き"), text("く")}),
        question(QuestionType::spell, QuestionCategory::word, word("neko", "猫", "ねこ", std::nullopt, "cat"),
                 LangKind::romaji, LangKind::hiragana),
        SessionQuestions::shiTyped(),
    };
    // A spell session takes its questions from services.spellQuestions.
    open(MemoMode::spell);

    auto* choice = top<MemoChoiceViewController>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->style(), VLStyle::red);
    // One second passes before the wrong tap.
    advance(1.0);
    tap(*choice, "き");
    advance(MemoChoiceViewController::reportDelay);

    auto* card = top<MemoWordImpressionWithoutSceneViewController>();
    ASSERT_TRUE(card);
    // The wrong answer opens the kana's card, with its origin view showing.
    EXPECT_FALSE(card->originView()->isHidden());
    QTest::mouseClick(card->continueButton(), Qt::LeftButton);

    auto* repeat = top<MemoChoiceViewController>();
    ASSERT_TRUE(repeat);
    // The repeat of the missed choice is a new screen, not the first one again.
    ASSERT_NE(repeat, choice);
    // Two seconds pass before the right answer.
    advance(2.0);
    tap(*repeat, "か");
    advance(MemoChoiceViewController::reportDelay);

    auto* tiles = top<SpellWithoutSceneViewController>();
    ASSERT_TRUE(tiles);
    for (const QString& character : {QString("ね"), QString("こ")})
        QTest::mouseClick(tiles->cells().at(int(tiles->answers().indexOf(character))), Qt::LeftButton);
    advance(SpellWithoutSceneViewController::completedReportDelay);

    auto* typed = top<SpellViewController>();
    ASSERT_TRUE(typed);
    advance(1.5);
    // "si" is expected to be accepted as the answer to the shi question.
    QTest::keyClicks(typed->spellTextField(), "si");
    advance(SpellViewController::rightReportDelay);

    ASSERT_TRUE(top<MemoSummeryViewController>());
    // Three entries, one per question, even though the first question was asked twice.
    ASSERT_EQ(session->questionRespond().size(), 3);
    // The first entry carries 2.0, the time of the repeated right answer, not the 1.0 before the
    // wrong tap.
    EXPECT_DOUBLE_EQ(*session->questionRespond()[0].responseTime, 2.0);
    // 1.5 is the time between the typed screen appearing and the typing.
    EXPECT_DOUBLE_EQ(*session->questionRespond()[2].responseTime, 1.5);
}

}  // namespace
