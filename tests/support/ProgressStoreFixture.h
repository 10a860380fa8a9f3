#pragma once

#include "VLDataManager.h"

#include <Clock.h>
#include <Console.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Keeps every console line, printed or logged, in order.
class StoreConsole : public vl::Console {
public:
    void print(const QString& line) override { lines << line; }
    void log(const QString& line) override { lines << line; }
    bool contains(const QString& text) const;
    void clear() { lines.clear(); }

    QStringList lines;
};

// A store in a fresh temporary folder, installed as the shared one, on a
// clock that moves only when the test says so.
class ProgressStoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString storePath() const { return m_folder.filePath(QStringLiteral("Kana.sqlite")); }
    // Drops the store object and makes a new one over the same file.
    VLDataManager& reopen();
    VLDataManager& store() { return *m_store; }

    // A kana of the given row and section, as far as the store cares.
    static KanaData kanaAt(const QString& row, const QString& section);
    static TrainingItem kanaItem(const QString& row = QStringLiteral("a"),
                                 const QString& section = QStringLiteral("origin"));
    static TrainingItem wordItem(qint32 wordID, const QString& row = QStringLiteral("a"),
                                 const QString& section = QStringLiteral("origin"));
    bool answer(const TrainingItem& item, AnswerStatus status = AnswerStatus::right, double responseTime = 1.0,
                std::optional<double> baseline = std::nullopt);

    vl::ManualClock clock;
    StoreConsole console;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<VLDataManager> m_store;
};
