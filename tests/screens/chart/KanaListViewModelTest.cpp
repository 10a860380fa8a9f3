/*
 * Tests the model behind the chart: how the real kana database lays out as three sections with
 * blank cells, the tile size per section, and what a tap does. In the normal mode a tap only asks
 * for the hint; in selection mode taps pick and unpick a kana in the shown script, and picks are
 * kept per script across switches.
 */
#include "ChartTestKana.h"
#include "KanaBrain.h"
#include "KanaListViewModel.h"
#include "QtPrinters.h"
#include "Resources.h"

#include <gtest/gtest.h>

namespace {

using TapResult = KanaListViewModel::TapResult;

// Two basic kana with a blank between them, a voiced one and a combined one.
KanaDataByType smallGrid() {
    // Sections are the outer lists: section 0 is a, blank, ka; sections 1 and 2 hold one kana
    // each.
    return {{basicA(), KanaData::blankCell(), chartKana(6, "ka", "か", "カ", "a", "k", "kana")},
            {voicedGa()},
            {combinedKya()}};
}

// Reduces the picks to index and script, in the order the model keeps them.
QList<std::pair<int, LangKind>> picks(const KanaListViewModel& model) {
    QList<std::pair<int, LangKind>> result;
    for (const SelectedKana& entry : model.selectedKanas())
        result << std::pair{entry.kana.index, entry.kanaType};
    return result;
}

TEST(KanaListViewModel, TheContentsChartHasEveryKanaInThreeSectionsWithBlanksWhereTheTableHasGaps) {
    const QString database = vl::Resources::path("kana_official", "db");
    ASSERT_FALSE(database.isEmpty());
    KanaBrain brain(database);
    KanaListViewModel model;
    model.setKanaListData(brain.kanaUIDataByType());

    int kana = 0;
    QList<int> blanks;
    for (int section = 0; section < KanaListViewModel::sectionCount; ++section) {
        for (int row = 0; row < model.itemCount(section); ++row) {
            if (model.kana(section, row).isBlankCell())
                blanks << section * 1000 + row;
            else
                ++kana;
        }
    }
    EXPECT_EQ(kana, 104);
    EXPECT_EQ(model.itemCount(0) % 5, 1) << "whole lines of five, and the syllabic n";
    EXPECT_EQ(model.itemCount(1), 25);
    EXPECT_EQ(model.itemCount(2), 33);
    // ya _ yu _ yo on the eighth line, wa _ _ _ wo on the tenth.
    EXPECT_EQ(blanks, (QList<int>{36, 38, 46, 47, 48}));
    // Rows 35 to 39 are ya, blank, yu, blank, yo.
    EXPECT_EQ(model.kana(0, 35).romaji, "ya");
    // wa sits at 45, then three blanks, then wo at 49.
    EXPECT_EQ(model.kana(0, 45).romaji, "wa");
    EXPECT_EQ(model.kana(0, 49).romaji, "wo");
}

TEST(KanaListViewModel, SectionsHaveTheirTitlesAndTilesShareTheWidthLeftOfTheMargin) {
    EXPECT_EQ(KanaListViewModel::sectionTitleKey(0), "title.monographs");
    EXPECT_EQ(KanaListViewModel::sectionTitleKey(1), "title.diacritics");
    EXPECT_EQ(KanaListViewModel::sectionTitleKey(2), "title.digraphs");
    EXPECT_EQ(KanaListViewModel::tileSize(0, 330), QSizeF(60, 33));
    EXPECT_EQ(KanaListViewModel::tileSize(1, 330), QSizeF(60, 33));
    // At width 330, sections 0 and 1 give 60-wide tiles and section 2 gives 100-wide ones, all 33
    // tall.
    EXPECT_EQ(KanaListViewModel::tileSize(2, 330), QSizeF(100, 33));
}

TEST(KanaListViewModel, InTheNormalModeATapAsksForTheHintAndPicksNothing) {
    KanaListViewModel model;
    model.setKanaListData(smallGrid());
    EXPECT_EQ(model.selectKana(0, 0), TapResult::showHint);
    EXPECT_EQ(model.selectKana(0, 1), TapResult::ignored) << "a blank cell";
    EXPECT_TRUE(model.selectedKanas().isEmpty());
    EXPECT_FALSE(model.showsPicked(0, 0));
}

TEST(KanaListViewModel, ATapPicksInTheShownScriptAndASecondTapTakesThePickBack) {
    KanaListViewModel model;
    model.setEnableSelectionMode(true);
    model.setKanaListData(smallGrid());
    model.setListType(KanaListType::katakana);

    // Row 1 of section 0 is the blank, so it is ignored in selection mode too.
    EXPECT_EQ(model.selectKana(0, 1), TapResult::ignored);
    EXPECT_EQ(model.selectKana(0, 0), TapResult::picked);
    EXPECT_EQ(model.selectKana(1, 0), TapResult::picked);
    // Tapping a once more unpicks it, leaving only ga, index 47, in katakana.
    EXPECT_EQ(model.selectKana(0, 0), TapResult::unpicked);
    EXPECT_EQ(picks(model), (QList<std::pair<int, LangKind>>{{47, LangKind::katakana}}));
    EXPECT_FALSE(model.showsPicked(0, 0));
    EXPECT_TRUE(model.showsPicked(1, 0));
}

TEST(KanaListViewModel, PicksSurviveScriptSwitchesAndTheSameKanaCanBePickedOncePerScript) {
    KanaListViewModel model;
    model.setEnableSelectionMode(true);
    model.setKanaListData(smallGrid());

    model.setListType(KanaListType::katakana);
    model.selectKana(0, 0);
    model.setListType(KanaListType::hiragana);
    EXPECT_FALSE(model.showsPicked(0, 0));
    // Picking a again in hiragana adds a second pick rather than toggling off the katakana one.
    model.selectKana(0, 0);
    model.setListType(KanaListType::both);
    // Both scripts shown: a pick counts as hiragana, and shows as one.
    EXPECT_TRUE(model.showsPicked(0, 0));
    // With both scripts shown, kya is picked as hiragana.
    model.selectKana(2, 0);

    EXPECT_EQ(picks(model), (QList<std::pair<int, LangKind>>{
                                {1, LangKind::katakana}, {1, LangKind::hiragana}, {72, LangKind::hiragana}}));
    model.setListType(KanaListType::katakana);
    EXPECT_TRUE(model.showsPicked(0, 0));
    EXPECT_FALSE(model.showsPicked(2, 0));
    // The two picks of index 1 differ in id, so a kana picked in both scripts stays two separate
    // entries.
    EXPECT_NE(model.selectedKanas().at(0).id, model.selectedKanas().at(1).id);
}

}  // namespace
