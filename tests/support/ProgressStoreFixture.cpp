/*
 * Gives each test a VLDataManager over a SQLite file in a fresh temporary folder, running on the
 * fixture's manual clock and recording console. The store stays installed as the shared one until
 * TearDown.
 */
#include "ProgressStoreFixture.h"

void ProgressStoreFixture::SetUp() {
    // If there is no usable folder, the test stops here, before any store opens.
    ASSERT_TRUE(m_folder.isValid());
    reopen();
}

void ProgressStoreFixture::TearDown() {
    VLDataManager::setSharedForTesting(nullptr);
    m_store.reset();
}

VLDataManager& ProgressStoreFixture::reopen() {
    // Resetting first closes the old store before the new one opens the same file.
    m_store.reset();
    m_store = std::make_unique<VLDataManager>(storePath(), clock, console);
    VLDataManager::setSharedForTesting(m_store.get());
    return *m_store;
}

KanaData ProgressStoreFixture::kanaAt(const QString& row, const QString& section) {
    KanaData kana;
    kana.row = row;
    kana.section = section;
    return kana;
}

TrainingItem ProgressStoreFixture::kanaItem(const QString& row, const QString& section) {
    return TrainingItem{row, section, 0, std::nullopt, 0, 1, 0};
}

TrainingItem ProgressStoreFixture::wordItem(qint32 wordID, const QString& row, const QString& section) {
    return TrainingItem{row, section, 1, wordID, 0, 2, 1};
}

bool ProgressStoreFixture::answer(const TrainingItem& item, AnswerStatus status, double responseTime,
                                  std::optional<double> baseline) {
    return m_store->record(item, status, responseTime, baseline);
}

bool StoreConsole::contains(const QString& text) const {
    for (const QString& line : lines) {
        // Matches substrings, so a line only needs to contain the text.
        if (line.contains(text))
            return true;
    }
    return false;
}
