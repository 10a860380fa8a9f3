/*
 * Tests a single chart tile: it shows its kana in the script of its list type, places notes above
 * the first line and beside the first column, draws a disc behind a picked kana, and gives
 * accessible text. Each test sets the list type and kana and then calls configure before reading
 * anything; prepareForReuse clears a tile before its next kana.
 */
#include "ChartTestKana.h"
#include "KanaListCell.h"
#include "QtPrinters.h"
#include "Strings.h"

#include <gtest/gtest.h>

namespace {

// One tile, with the column note expected above it and the group note expected beside it; an empty
// string means no note.
struct NoteCase {
    const char* name;
    KanaData kana;
    QString top;
    QString side;
};

// Lets gtest print the case name, so a failing parameter is reported by name rather than as raw
// bytes.
void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.name;
}

class KanaListCellNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(KanaListCellNotes, TheFirstLineNamesColumnsAndTheFirstColumnNamesGroups) {
    const NoteCase& c = GetParam();
    KanaListCell cell;
    cell.setListType(KanaListType::hiragana);
    cell.setKana(c.kana);
    cell.configure();
    EXPECT_EQ(cell.topNote(), c.top);
    EXPECT_EQ(cell.sideNote(), c.side);
}

// In each type the first group (origin, g, k) names the columns with its row, and the first row
// (a, ya) names the group; the origin a has - as its group, while syllabic n, blanks and an
// unknown type get no notes.
INSTANTIATE_TEST_SUITE_P(
    Chart, KanaListCellNotes,
    ::testing::Values(NoteCase{"vowel a", basicA(), "a", "-"},
                      NoteCase{"vowel i", chartKana(2, "i", "い", "イ", "i", "origin", "kana"), "i", ""},
                      NoteCase{"ka", chartKana(6, "ka", "か", "カ", "a", "k", "kana"), "", "k"},
                      NoteCase{"ki", chartKana(7, "ki", "き", "キ", "i", "k", "kana"), "", ""},
                      NoteCase{"syllabic n", chartKana(46, "n", "ん", "ン", "nn", "nn", "kana"), "", ""},
                      NoteCase{"ga", voicedGa(), "a", "g"},
                      NoteCase{"gu", chartKana(49, "gu", "ぐ", "グ", "u", "g", "diacritic"), "u", ""},
                      NoteCase{"pa", chartKana(67, "pa", "ぱ", "パ", "a", "p", "diacritic"), "", "p"},
                      NoteCase{"kya", combinedKya(), "ya", "k"},
                      NoteCase{"kyo", chartKana(74, "kyo", "きょ", "キョ", "yo", "k", "digraph"), "yo", ""},
                      NoteCase{"ja", chartKana(90, "ja", "じゃ", "ジャ", "ya", "j", "digraph"), "", "j"},
                      NoteCase{"blank", KanaData::blankCell(), "", ""},
                      NoteCase{"other kind", chartKana(18, "vu", "ゔ", "ヴ", "a", "k", "extra"), "", ""}));

TEST(KanaListCell, PrintsTheKanaInTheChartsScriptOrBothWithTheKatakanaSetApart) {
    const KanaData kya = combinedKya();
    // With one script the whole text is that script, and the katakana range is 0, 0.
    EXPECT_EQ(KanaListCell::kanaText(KanaListType::hiragana, kya), (KanaTileText{"きゃ", 0, 0}));
    EXPECT_EQ(KanaListCell::kanaText(KanaListType::katakana, kya), (KanaTileText{"キャ", 0, 0}));
    // The blank and the katakana: from after the hiragana to the end.
    EXPECT_EQ(KanaListCell::kanaText(KanaListType::both, kya), (KanaTileText{"きゃ キャ", 2, 3}));
    // The numbers read as start and length: 1 and 2 cover the blank and ア, just as 2 and 3 cover
    // the blank and キャ above.
    EXPECT_EQ(KanaListCell::kanaText(KanaListType::both, basicA()), (KanaTileText{"あ ア", 1, 2}));
}

TEST(KanaListCell, ShowsNothingForABlankCellOrBeforeItKnowsTheScript) {
    KanaListCell blank;
    blank.setListType(KanaListType::both);
    blank.setKana(KanaData::blankCell());
    blank.configure();
    EXPECT_TRUE(blank.kanaText().text.isEmpty());
    EXPECT_TRUE(blank.accessibleName().isEmpty());

    KanaListCell noScript;
    noScript.setKana(basicA());
    noScript.configure();
    EXPECT_TRUE(noScript.kanaText().text.isEmpty());
    EXPECT_TRUE(noScript.topNote().isEmpty());
    EXPECT_TRUE(noScript.sideNote().isEmpty());
}

TEST(KanaListCell, AReusedTileKeepsNothingOfItsPreviousKana) {
    KanaListCell cell;
    cell.setListType(KanaListType::hiragana);
    cell.setKana(basicA());
    cell.configure();
    cell.setSelectedStyle();

    // Reuse must clear the picked style as well as the notes; the checks below fail if the top
    // note or selection of the a tile survives.
    cell.prepareForReuse();
    cell.setKana(chartKana(7, "ki", "き", "キ", "i", "k", "kana"));
    cell.configure();

    EXPECT_EQ(cell.kanaText().text, "き");
    EXPECT_TRUE(cell.topNote().isEmpty());
    EXPECT_TRUE(cell.sideNote().isEmpty());
    EXPECT_FALSE(cell.isSelectedStyle());
}

TEST(KanaListCell, TheDiscBehindAPickedKanaIsRoundAndAsTallAsTheTile) {
    KanaListCell cell;
    cell.setNoteRoom(QMargins(30, 24, 0, 0));
    cell.resize(90, 57);
    cell.setListType(KanaListType::hiragana);
    cell.setKana(basicA());
    cell.configure();
    // Note room of 30 on the left and 24 on top, on a 90 by 57 tile, leaves a 60 by 33 tile rect.
    EXPECT_EQ(cell.tileRect(), QRect(30, 24, 60, 33));
    const QRectF disc = cell.kanaBackgroundRect();
    // With one script the disc is a circle as tall as the tile, 33 across, centred on it.
    EXPECT_EQ(disc.height(), 33);
    EXPECT_EQ(disc.width(), 33);
    EXPECT_EQ(disc.center(), QRectF(cell.tileRect()).center());

    cell.setListType(KanaListType::both);
    cell.configure();
    // Both scripts need more width, so the disc widens past 33 but never beyond the 60-wide tile.
    EXPECT_GT(cell.kanaBackgroundRect().width(), 33);
    EXPECT_LE(cell.kanaBackgroundRect().width(), 60);
}

TEST(KanaListCell, ATileIsNamedByItsKanaAndSaysWhenItIsPicked) {
    KanaListCell cell;
    cell.setListType(KanaListType::both);
    cell.setKana(basicA());
    cell.configure();
    EXPECT_EQ(cell.accessibleName(), "あ ア, a");
    cell.setSelectedStyle();
    EXPECT_TRUE(cell.accessibleDescription().isEmpty()) << "outside selection mode";
    // The picked description is given only while the tile is checkable, that is, in selection
    // mode.
    cell.setCheckable(true);
    EXPECT_EQ(cell.accessibleDescription(), vl::Strings::text("hint.kana_picked"));
    cell.setNormalStyle();
    EXPECT_TRUE(cell.accessibleDescription().isEmpty());
}

}  // namespace
