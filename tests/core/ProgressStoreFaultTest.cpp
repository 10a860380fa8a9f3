#include "ProgressStoreFixture.h"
#include "StoreFileFaults.h"

using Fault = StoreFileFaults::Fault;

namespace {

// A store that cannot be written, from the start or from one answer on: the
// program runs on, shows what was stored where it can read it, says why
// answers are not recorded, keeps every earlier answer, and records again
// once the fault is gone, without being started again.
struct Outage {
    const char* name;
    int storedBefore;
    // The store is opened anew after the fault comes, as at a program start.
    bool atStart;
    Fault fault;
    ProgressNotice notice;
    // Earlier answers can be read while the fault lasts.
    bool readable;
};

void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

class ProgressStoreFaultTest : public ProgressStoreFixture, public ::testing::WithParamInterface<Outage> {
protected:
    qint64 storedAnswers() { return VLDataManager::fetchTrainRecords(kanaAt("a", "origin"), QuestionCategory::kana).count; }

    StoreFileFaults faults{QFileInfo(storePath()).absolutePath()};
};

TEST_P(ProgressStoreFaultTest, AnswersWaitForTheStoreAndNoneIsLost) {
    const Outage outage = GetParam();
    for (int i = 0; i < outage.storedBefore; ++i)
        ASSERT_TRUE(answer(kanaItem()));
    if (outage.atStart)
        reopen();
    faults.set(outage.fault);

    EXPECT_FALSE(answer(kanaItem()));
    EXPECT_FALSE(answer(kanaItem()));
    EXPECT_EQ(store().notice(), outage.notice);
    EXPECT_EQ(store().managedContext() != nullptr, outage.readable);
    if (outage.readable) {
        EXPECT_EQ(storedAnswers(), outage.storedBefore);
    }

    faults.set(Fault::none);
    EXPECT_TRUE(answer(kanaItem()));
    EXPECT_FALSE(store().notice());
    EXPECT_EQ(storedAnswers(), outage.storedBefore + 1);
    EXPECT_EQ(store().managedContext()->textOf("PRAGMA integrity_check"), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(
    Outages, ProgressStoreFaultTest,
    ::testing::Values(
        Outage{"ReadOnlyFolderWithoutStore", 0, true, Fault::readOnlyFolder, ProgressNotice::readOnly, false},
        Outage{"ReadOnlyFolderWithStore", 3, true, Fault::readOnlyFolder, ProgressNotice::readOnly, true},
        Outage{"ReadOnlyFile", 3, true, Fault::readOnlyFile, ProgressNotice::readOnly, true},
        Outage{"FullDiskAtFirstStart", 0, true, Fault::diskFull, ProgressNotice::diskFull, false},
        Outage{"DiskFillsDuringSession", 6, false, Fault::diskFull, ProgressNotice::diskFull, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
