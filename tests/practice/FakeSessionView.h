#pragma once

#include "MemoSessionView.h"
#include "MemoSummeryModel.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Stands in for the session screen: remembers what the flow asked it to show.
class FakeSessionView : public MemoSessionView {
public:
    void showQuestion(const Question& question, bool animated) override {
        shown << question.index;
        lastAnimated = animated;
    }
    void showSummery(const MemoSummeryModel& summery) override { summeries.push_back(summery); }
    void setProgress(double progress) override { progressValues.push_back(progress); }
    void showLabels(const QString& title, const QString& subtitle) override { labels = {title, subtitle}; }
    void showNotice(const QString& text) override { notices << text; }
    void dismiss(std::function<void()> completion) override {
        ++dismissals;
        pendingDismissal = std::move(completion);
    }
    void releaseScreens() override { ++releases; }
    void flushPendingAnswers() override {
        if (pendingAnswers)
            std::exchange(pendingAnswers, nullptr)();
    }

    // The presentation is gone: run what the flow asked to run then.
    void finishDismissal() {
        if (pendingDismissal)
            std::exchange(pendingDismissal, nullptr)();
    }

    QStringList shown;
    bool lastAnimated = false;
    std::vector<MemoSummeryModel> summeries;
    std::vector<double> progressValues;
    QStringList labels;
    QStringList notices;
    int dismissals = 0;
    int releases = 0;
    std::function<void()> pendingDismissal;
    // What a screen would report when the session closes before its delay.
    std::function<void()> pendingAnswers;
};
