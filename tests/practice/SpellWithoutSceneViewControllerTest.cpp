/*
 * Tests the word spell screen, where a word shown in romaji is spelled by tapping kana tiles into
 * a read-only field. The first tests cover the free helpers. makeAnswerTiles picks the right
 * answer and the tile list from a question, a kana pool and a seeded random. characters splits a
 * word into tiles, distractorCharacters picks stranger tiles, and SpellKanaAnswersLayout places
 * tiles in rows. The controller tests present the screen in the red style with a fixed seed and
 * the basic kana pool. They find tiles by their character, tap them, and check tile states,
 * colours, field text, sounds, accessibility and the delegate's answers and their timing.
 */
#include "QtPrinters.h"
#include "QuestionScreensFixture.h"

#include "SpellAnswerTiles.h"
#include "SpellKanaAnswersLayout.h"
#include "SpellKanaCell.h"
#include "SpellWithoutSceneViewController.h"
#include "SpellWithoutSceneViewModel.h"

#include "FadeIn.h"
#include "IconButton.h"
#include "InputLock.h"
#include "VLButton.h"
#include "VLTextField.h"

#include <Strings.h>

#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QTest>

namespace {

using namespace ScreenTestData;

// The word is shown in romaji and spelled in the target script, hiragana unless given.
Question wordSpell(const KanaWord& spelled, LangKind target = LangKind::hiragana) {
    return question(QuestionType::spell, QuestionCategory::word, spelled, LangKind::romaji, target);
}

// A word and the number of tiles its question should get.
struct TileCount {
    QString word;
    int tiles;
};

void PrintTo(const TileCount& count, std::ostream* out) {
    *out << count.word.toStdString();
}

class TileCountTest : public ::testing::TestWithParam<TileCount> {};

// The rows show the count is the next multiple of four above the word's length: 3 characters give
// 4 tiles, 4 give 8, and 8 give 12.
TEST_P(TileCountTest, TheWordAndDistinctStrangersFillRowsOfFour) {
    const TileCount& count = GetParam();
    // A fixed seed keeps the stranger tiles the same on every run.
    vl::SeededRandom random(11);
    const SpellAnswerTiles tiles =
        makeAnswerTiles(wordSpell(word("w", std::nullopt, count.word, std::nullopt)), basicKana(), random);
    ASSERT_EQ(tiles.rightAnswer, count.word);
    EXPECT_EQ(tiles.tiles.size(), count.tiles);
    QStringList rest = tiles.tiles;
    // Removing one tile per character, repeats included, proves every character of the word has
    // its own tile, so the repeated ひ, と and り of ひとりひとりで each need two.
    for (const QString& character : characters(count.word))
        ASSERT_TRUE(rest.removeOne(character)) << character.toStdString();
    // Whatever is left are strangers, and a set of the same size shows none repeats.
    EXPECT_EQ(QSet<QString>(rest.begin(), rest.end()).size(), rest.size()) << rest.join(",").toStdString();
    for (const QString& distractor : std::as_const(rest))
        EXPECT_FALSE(count.word.contains(distractor)) << distractor.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lengths, TileCountTest,
                         ::testing::Values(TileCount{"ね", 4}, TileCount{"ねこ", 4}, TileCount{"さくら", 4},
                                           TileCount{"あいさつ", 8}, TileCount{"ともだちだ", 8},
                                           TileCount{"ひとりひとりで", 8}, TileCount{"とうもろこしだ", 8},
                                           TileCount{"なつやすみだよね", 12}),
                         [](const auto& info) {
                             // Test names allow only letters, digits and underscores, so instances
                             // are named by index and tile count rather than by the kana word.
                             return std::to_string(info.index) + "_" + std::to_string(info.param.tiles) + "tiles";
                         });

TEST(SpellAnswerTilesTest, AVoicedOrDecomposedKanaIsOneTile) {
    // A voiced kana stays one tile, and the small っ is a tile of its own.
    EXPECT_EQ(characters("がっこう"), (QStringList{"が", "っ", "こ", "う"}));
    // A base kana followed by the combining voicing mark U+3099 is kept as one tile.
    EXPECT_EQ(characters("か\u3099き"), (QStringList{"か\u3099", "き"}));
}

TEST(SpellAnswerTilesTest, DistractorsSkipTheWordsCharactersAndRepeatsEvenInAnotherForm) {
    // The pool holds が in decomposed form beside the word's own か, plus きゃ, き and す.
    QList<KanaData> pool{kana("ki", "き", "キ"), kana("kya", "きゃ", "キャ"), kana("ga", "か\u3099", "ガ"),
                         kana("ka", "か", "カ"), kana("su", "す", "ス")};
    const Question spelled = wordSpell(word("gaka", std::nullopt, "がか", std::nullopt));
    // Twenty seeds show the outcome does not depend on the draw: only き and す are ever picked, and
    // sorting makes the check independent of order.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        vl::SeededRandom random(seed);
        const QStringList distractors = distractorCharacters({"が", "か"}, spelled, pool, random);
        QStringList sorted = distractors;
        sorted.sort();
        EXPECT_EQ(sorted, (QStringList{"き", "す"})) << seed;
    }
}

TEST(SpellAnswerTilesTest, KatakanaTargetsDrawKatakanaAndOtherTargetsGetNoTiles) {
    vl::SeededRandom random(5);
    const KanaWord coffee = word("koohii", std::nullopt, std::nullopt, "コーヒー");
    const SpellAnswerTiles katakana = makeAnswerTiles(wordSpell(coffee, LangKind::katakana), basicKana(), random);
    EXPECT_EQ(katakana.rightAnswer, "コーヒー");
    for (const QString& tile : katakana.tiles)
        EXPECT_TRUE(tile == "ー" || tile == "コ" || tile == "ヒ" || QString("アイウエオカキクケサシスセソ").contains(tile));

    // A romaji target has no kana to tile, so there is neither a right answer nor tiles; a missing
    // question gives no tiles either.
    const SpellAnswerTiles romaji = makeAnswerTiles(wordSpell(coffee, LangKind::romaji), basicKana(), random);
    EXPECT_FALSE(romaji.rightAnswer.has_value());
    EXPECT_TRUE(romaji.tiles.isEmpty());
    EXPECT_TRUE(makeAnswerTiles(std::nullopt, basicKana(), random).tiles.isEmpty());
}

TEST(SpellKanaAnswersLayoutTest, FourSquareTilesToARowWithTheLeftoverBetween) {
    SpellKanaAnswersLayout layout;
    // prepare takes the width before frames is asked for it.
    layout.prepare(430);
    const QList<QRectF> frames = layout.frames(8, 430);
    // At width 430, four 100-point squares leave 30, spread over three gaps of 10: the fourth tile
    // starts at 3 × 110 = 330, and the second row at y 110.
    EXPECT_EQ(frames[0], QRectF(0, 0, 100, 100));
    EXPECT_EQ(frames[3], QRectF(330, 0, 100, 100));
    EXPECT_EQ(frames[4], QRectF(0, 110, 100, 100));
}

class SpellWithoutSceneViewControllerTest : public QuestionScreensFixture {
protected:
    std::unique_ptr<SpellWithoutSceneViewController> show(const Question& shown) {
        // The pool is passed by address; it is a fixture member, so it outlives the screen each
        // test creates.
        return present(std::make_unique<SpellWithoutSceneViewController>(clock, random, &pool), VLStyle::red, shown);
    }

    // Returns the index of the tile showing character after passing over skip earlier matches, or
    // -1 if there is none; with skip 1 the first match only counts skip down to 0 and the second
    // is returned.
    static int tileOf(const SpellWithoutSceneViewController& screen, const QString& character, int skip = 0) {
        for (int i = 0; i < screen.answers().size(); ++i) {
            if (screen.answers()[i] == character && skip-- == 0)
                return i;
        }
        return -1;
    }

    static void tap(SpellWithoutSceneViewController& screen, int index) {
        QTest::mouseClick(screen.cells().at(index), Qt::LeftButton);
    }

    // A fixed seed keeps the tile order the same on every run.
    vl::SeededRandom random{2};
    const QList<KanaData> pool = basicKana();
    const Question cat = wordSpell(word("neko", "猫", "ねこ", std::nullopt, "cat"));
};

TEST_F(SpellWithoutSceneViewControllerTest, ShowsTheWordItsKindAndTheTargetAsPlaceholder) {
    auto screen = show(cat);
    EXPECT_EQ(screen->mainTextLabel()->text(), "neko");
    EXPECT_EQ(screen->subTextLabel()->text(), LangKind(LangKind::romaji).title());
    EXPECT_EQ(screen->spellTextField()->placeholderText(), LangKind(LangKind::hiragana).title());
    // romajiLabel holds a single space until the word is answered.
    EXPECT_EQ(screen->romajiLabel()->text(), " ");
    EXPECT_EQ(screen->rightAnswer(), "ねこ");
    // A two-character word fills one row of four tiles.
    EXPECT_EQ(screen->cells().size(), 4);
    // Presenting the screen plays the word's own sound.
    EXPECT_EQ(played, QStringList{soundFile("word_neko.mp3")});
}

TEST_F(SpellWithoutSceneViewControllerTest, TheCompletingTapAnswersRightOnceAndLocks) {
    auto screen = show(cat);
    // Clearing played leaves only the sounds caused by the taps.
    played.clear();
    advance(3.0);
    tap(*screen, tileOf(*screen, "ね"));
    const VLStylePalette palette = VLStyle(VLStyle::red).palette();
    SpellKanaCell* first = screen->cells().at(tileOf(*screen, "ね"));
    // A tile that does not complete the word is only marked selected and plays nothing.
    EXPECT_EQ(first->answerStatus(), AnswerStatus::selected);
    EXPECT_EQ(first->faceLayer().backgroundColor, palette.accentColor);
    EXPECT_EQ(screen->spellTextField()->text(), "ね");
    EXPECT_TRUE(played.isEmpty());
    advance(1.0);

    tap(*screen, tileOf(*screen, "こ"));
    SpellKanaCell* last = screen->cells().at(tileOf(*screen, "こ"));
    // The completing tap turns its tile right, plays the success sound, reveals the meaning and
    // locks the tiles.
    EXPECT_EQ(last->answerStatus(), AnswerStatus::right);
    EXPECT_EQ(last->kanaLabel()->palette().color(QPalette::WindowText), palette.accentTextColor);
    EXPECT_EQ(played, QStringList{soundFile("Success5.caf")});
    EXPECT_EQ(screen->romajiLabel()->text(), "cat");
    EXPECT_TRUE(isInputLocked(screen->wordSpellKanaView()));

    QTest::mouseClick(screen->continueButton(), Qt::LeftButton);
    // The report comes 0.5 seconds after Continue.
    advance(0.49);
    EXPECT_TRUE(delegate.answers.empty());
    advance(0.01);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::right);
    // The response time is that of the completing tap, 3.0 + 1.0 seconds, not that of Continue.
    EXPECT_DOUBLE_EQ(delegate.answers[0].responseTime, 4.0);
    advance(2.0);
    EXPECT_EQ(delegate.answers.size(), 1u);
}

TEST_F(SpellWithoutSceneViewControllerTest, ContinueJudgesWhatIsTypedOnceAfterFourTenths) {
    auto screen = show(cat);
    advance(1.5);
    // The second click and the tap after Continue change nothing: the field stays empty and one
    // answer is reported.
    QTest::mouseClick(screen->continueButton(), Qt::LeftButton);
    QTest::mouseClick(screen->continueButton(), Qt::LeftButton);
    tap(*screen, tileOf(*screen, "ね"));
    EXPECT_EQ(screen->spellTextField()->text(), "");
    advance(0.39);
    EXPECT_TRUE(delegate.answers.empty());
    advance(0.01);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::wrong);
    // The response time is the 1.5 seconds before the first click.
    EXPECT_DOUBLE_EQ(delegate.answers[0].responseTime, 1.5);
    // A wrong answer leaves the meaning hidden.
    EXPECT_EQ(screen->romajiLabel()->text(), " ");
    advance(1.0);
    EXPECT_EQ(delegate.answers.size(), 1u);
}

TEST_F(SpellWithoutSceneViewControllerTest, ReturnSubmitsAnUnfinishedWordAsWrong) {
    auto screen = show(wordSpell(word("koko", "此処", "ここ", std::nullopt, "here")));
    // The second こ tile is tapped, so which copy is used does not matter.
    tap(*screen, tileOf(*screen, "こ", 1));
    EXPECT_EQ(screen->spellTextField()->text(), "こ");
    // Return goes to the screen itself, since the field is read-only.
    QTest::keyClick(screen.get(), Qt::Key_Return);
    advance(0.4);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::wrong);
}

TEST_F(SpellWithoutSceneViewControllerTest, EitherTileOfARepeatedCharacterFitsEitherPlace) {
    auto screen = show(wordSpell(word("koko", "此処", "ここ", std::nullopt, "here")));
    // Tapping a used tile again adds nothing, so the answer stays one character long.
    tap(*screen, tileOf(*screen, "こ", 1));
    tap(*screen, tileOf(*screen, "こ", 1));
    EXPECT_EQ(screen->currentAnswer().size(), 1);
    // The other こ tile then completes the word as right.
    tap(*screen, tileOf(*screen, "こ", 0));
    advance(0.5);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::right);
}

TEST_F(SpellWithoutSceneViewControllerTest, DeleteFreesTheLatestTileAndBackspaceDoesToo) {
    auto screen = show(cat);
    const int ne = tileOf(*screen, "ね");
    // The first tile that is neither ね nor こ is a stranger.
    int stranger = 0;
    while (screen->answers()[stranger] == "ね" || screen->answers()[stranger] == "こ")
        ++stranger;
    tap(*screen, stranger);
    tap(*screen, ne);
    // The field shows tiles in the order they were tapped.
    EXPECT_EQ(screen->spellTextField()->text(), screen->answers()[stranger] + "ね");
    // Delete frees only the latest tile and leaves the earlier one selected.
    QTest::mouseClick(screen->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(screen->cells().at(ne)->answerStatus(), AnswerStatus::none);
    EXPECT_EQ(screen->cells().at(stranger)->answerStatus(), AnswerStatus::selected);
    // Backspace, sent to the screen, frees the remaining tile and puts its border back to the
    // palette's border colour.
    QTest::keyClick(screen.get(), Qt::Key_Backspace);
    EXPECT_EQ(screen->spellTextField()->text(), "");
    EXPECT_EQ(screen->cells().at(stranger)->answerStatus(), AnswerStatus::none);
    EXPECT_EQ(screen->cells().at(stranger)->faceLayer().borderColor, VLStyle(VLStyle::red).palette().borderColor);
}

// A screen reader hears what has been spelled so far: the field keeps its
// name and offers the kana picked as its text, after each tap and take-back.
TEST_F(SpellWithoutSceneViewControllerTest, TheFieldTellsScreenReadersTheKanaPickedSoFar) {
    auto screen = show(cat);
    // The field's accessible interface is what a screen reader queries.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(screen->spellTextField());
    ASSERT_NE(field, nullptr);
    const QString name = field->text(QAccessible::Name);
    EXPECT_EQ(name, vl::Strings::text("hint.tile_answer"));
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    // Reads the whole accessible text, from offset 0 to the character count.
    const auto spoken = [text] { return text->text(0, text->characterCount()); };
    EXPECT_EQ(spoken(), "");

    const int ko = tileOf(*screen, "こ");
    const int ne = tileOf(*screen, "ね");
    tap(*screen, ko);
    tap(*screen, ne);
    // The text follows the order of the taps: こ then ね.
    EXPECT_EQ(spoken(), QString::fromUtf8("こね"));
    EXPECT_EQ(field->text(QAccessible::Value), QString::fromUtf8("こね"));
    QTest::mouseClick(screen->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(spoken(), QString::fromUtf8("こ"));
    // An end offset of -1 is also answered with the whole text.
    EXPECT_EQ(text->text(0, -1), QString::fromUtf8("こ"));
    EXPECT_EQ(field->text(QAccessible::Name), name);
}

TEST_F(SpellWithoutSceneViewControllerTest, AResizeKeepsUsedTilesUsed) {
    auto screen = show(cat);
    const int ne = tileOf(*screen, "ね");
    tap(*screen, ne);
    // processEvents lets the resize lay the tiles out again before they are checked.
    screen->resize(820, 900);
    QApplication::processEvents();
    EXPECT_EQ(screen->cells().at(ne)->answerStatus(), AnswerStatus::selected);
    // A used tile stays used, so tapping it again does not add a second ね.
    tap(*screen, ne);
    EXPECT_EQ(screen->spellTextField()->text(), "ね");
}

TEST_F(SpellWithoutSceneViewControllerTest, ATargetWithoutKanaGetsNoTilesAndContinueIsWrong) {
    auto screen = show(wordSpell(word("neko", "猫", "ねこ", std::nullopt), LangKind::romaji));
    // A romaji target gets no tiles, so only Continue can answer, and it reports wrong.
    EXPECT_TRUE(screen->cells().isEmpty());
    QTest::mouseClick(screen->continueButton(), Qt::LeftButton);
    advance(0.4);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::wrong);
}

TEST_F(SpellWithoutSceneViewControllerTest, TilesStayInsideTheirAreaForALongWord) {
    auto screen = show(wordSpell(word("long", std::nullopt, "なつやすみのしゅくだいだよね", std::nullopt)));
    // The long word needs sixteen tiles in four rows, and each must lie inside the tile area's
    // rect.
    ASSERT_EQ(screen->cells().size(), 16);
    for (const SpellKanaCell* cell : screen->cells())
        EXPECT_TRUE(screen->wordSpellKanaView()->rect().contains(cell->geometry())) << cell->x() << "," << cell->y();
}

}  // namespace
