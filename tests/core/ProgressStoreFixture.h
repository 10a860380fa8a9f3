#pragma once

#include "VLDataManager.h"

#include <Clock.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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

    static TrainingItem kanaItem(const QString& row = QStringLiteral("a"),
                                 const QString& section = QStringLiteral("origin"));
    static TrainingItem wordItem(qint32 wordID, const QString& row = QStringLiteral("a"),
                                 const QString& section = QStringLiteral("origin"));
    bool answer(const TrainingItem& item, AnswerStatus status = AnswerStatus::right, double responseTime = 1.0,
                std::optional<double> baseline = std::nullopt);

    vl::ManualClock clock;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<VLDataManager> m_store;
};
