/*
 * Stands in for the cloud database: each save records its subscription in sent and its completion
 * in pending, and optionally journals the save. The test answers the oldest pending completion
 * with success or an error, one at a time.
 */
#pragma once

#include "CloudDatabase.h"

#include <QList>
#include <QStringList>

// Holds every save until the test answers it.
class FakeCloudDatabase : public vl::CloudDatabase {
public:
    explicit FakeCloudDatabase(QStringList* journal = nullptr) : m_journal(journal) {}
    void saveSubscription(const vl::CloudQuerySubscription& subscription, SaveCompletion completion) override {
        if (m_journal)
            m_journal->append("cloud: save " + subscription.recordType);
        sent.append(subscription);
        pending.append(std::move(completion));
    }
    void answerSaved() { pending.takeFirst()(sent.last(), std::nullopt); }
    void answerError(const QString& error) { pending.takeFirst()(std::nullopt, error); }

    QList<vl::CloudQuerySubscription> sent;
    QList<SaveCompletion> pending;

private:
    QStringList* m_journal;
};
