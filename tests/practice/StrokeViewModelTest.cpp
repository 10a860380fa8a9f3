/*
 * Tests StrokeViewModel, built from a KanaBrain over the small fixture chart plus one added row
 * with id 999. The expected list puts 999 between 14 and 15 by position, yet stepping from 14
 * reaches 15 and stepping from 999 reaches nothing, which shows that steps follow content ids.
 * Other tests check the drawing name and segment for each script, and the mapping from segments to
 * scripts.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "FixtureDatabase.h"
#include "KanaBrain.h"
#include "QtPrinters.h"
#include "StrokeViewModel.h"

namespace {

// The small chart of the fixture (ids 1-16 basic and voiced, 17 a digraph),
// with one more basic kana numbered just below the grid's blank cells.
class StrokeViewModelTest : public ::testing::Test {
protected:
    StrokeViewModelTest()
        : fixture(FixtureDatabase::fromFixtures(
              {"content_schema.sql", "content_small.sql"},
              "INSERT INTO kana VALUES (999, 'zz', 'ゟ', 'ヿ', '', '', 'a', 'z', 'kana', NULL);")),
          brain(fixture.path()),
          model(brain.kanaUIDataByType()) {}

    // Searches linearly by content id. A missing id records a non-fatal failure and returns a
    // default KanaData, so the test goes on and fails on its own checks.
    KanaData kana(int index) const {
        for (const KanaData& k : model.allKanas()) {
            if (k.index == index)
                return k;
        }
        ADD_FAILURE() << "no kana " << index;
        return {};
    }

    // Members are initialised in declaration order, so this order matters: the brain reads the
    // fixture's path and the model reads the brain's data.
    FixtureDatabase fixture;
    KanaBrain brain;
    StrokeViewModel model;
};

TEST_F(StrokeViewModelTest, ReachesTheBasicThenTheVoicedKanaWithoutDigraphsOrBlankCells) {
    QList<int> ids;
    for (const KanaData& k : model.allKanas())
        ids.append(k.index);
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 999, 15, 16}));
    EXPECT_FALSE(brain.kanaUIDataByType().origin.isEmpty());
}

// When `to` is empty, stepBy must refuse and leave the current kana at `from`.
struct StepCase {
    int from;
    int step;
    std::optional<int> to;
};

// Gives gtest a readable label for each case; for example {14, 1, 15} prints "14 next".
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.from << (c.step > 0 ? " next" : " back");
}

// For example {14, 1, 15} becomes "NextFrom14". Each from/direction pair in the list below is
// distinct, so the generated names stay unique.
std::string stepName(const ::testing::TestParamInfo<StepCase>& info) {
    return (info.param.step > 0 ? "NextFrom" : "BackFrom") + std::to_string(info.param.from);
}

class StrokeViewModelStepTest : public StrokeViewModelTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StrokeViewModelStepTest, StepsByContentIdNotByListPosition) {
    model.setCurrentKana(kana(GetParam().from));
    // The spy starts only after setCurrentKana, so the signal from setting the starting kana is
    // not counted.
    QSignalSpy changed(&model, &StrokeViewModel::currentKanaChanged);

    const bool moved = model.stepBy(GetParam().step);

    EXPECT_EQ(moved, GetParam().to.has_value());
    // If the step is refused, value_or falls back to `from`, so the kana must be unchanged.
    EXPECT_EQ(model.currentKana()->index, GetParam().to.value_or(GetParam().from));
    EXPECT_EQ(changed.count(), moved ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Walk, StrokeViewModelStepTest,
                         ::testing::Values(StepCase{1, -1, std::nullopt},                        // the lowest id
                                           StepCase{1, 1, 2}, StepCase{14, 1, 15},               // basic into voiced
                                           StepCase{15, -1, 14}, StepCase{16, 1, std::nullopt},  // 17 is a digraph
                                           // The blank cells (1000) are never reached.
                                           StepCase{999, 1, std::nullopt}, StepCase{999, -1, std::nullopt}),
                         stepName);

// A fresh model has no current kana, so a step in either direction fails and currentKana() stays
// null.
TEST_F(StrokeViewModelTest, NoKanaHasNoNeighbours) {
    EXPECT_FALSE(model.stepBy(1));
    EXPECT_FALSE(model.stepBy(-1));
    EXPECT_FALSE(model.currentKana());
}

TEST_F(StrokeViewModelTest, NamesTheDrawingOfTheCurrentScript) {
    model.setCurrentKana(kana(1));
    // The name is the svgName of the character followed by "_anim", matching the svgName cases for
    // あ and ア.
    EXPECT_EQ(model.drawingName(), "03042_anim");
    EXPECT_EQ(model.segmentIndex(), 0);

    model.setCurrentKanaType(KanaListType::katakana);
    EXPECT_EQ(model.drawingName(), "030a2_anim");
    EXPECT_EQ(model.currentText(), QString::fromUtf8("ア"));
    EXPECT_EQ(model.segmentIndex(), 1);
}

// Only segments 0 and 1 map to scripts; any other value, negative ones included, gives nullopt.
TEST_F(StrokeViewModelTest, MapsOnlyTheTwoSegmentsOntoScripts) {
    EXPECT_EQ(StrokeViewModel::kanaTypeForSegment(0), KanaListType::hiragana);
    EXPECT_EQ(StrokeViewModel::kanaTypeForSegment(1), KanaListType::katakana);
    EXPECT_EQ(StrokeViewModel::kanaTypeForSegment(2), std::nullopt);
    EXPECT_EQ(StrokeViewModel::kanaTypeForSegment(-1), std::nullopt);
}

}  // namespace
