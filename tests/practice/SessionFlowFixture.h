#pragma once

#include "FakeSessionServices.h"
#include "FakeSessionView.h"
#include "MemoSessionFlow.h"
#include "PracticeTestQuestions.h"
#include "RecordingConsole.h"
#include "TemporarySettings.h"

#include <IdentifierSource.h>
#include <ManualScheduler.h>
#include <ScopedScheduler.h>

#include <gtest/gtest.h>

// A session flow over a fake screen and fake core services, with its own
// settings, the English string table and a scheduler moved by hand.
class SessionFlowFixture : public ::testing::Test {
protected:
    SessionFlowFixture();
    ~SessionFlowFixture() override;

    void notFirstRun();
    // Answers the question now on top and runs the queued progress step.
    void answer(AnswerStatus status, double seconds);
    void answerRight(double seconds = 1.0) { answer(AnswerStatus::right, seconds); }
    void readImpression();
    const Question& top() const;
    std::optional<double> storedBaseline() const;
    bool firstRunFlagSet() const;

    static QList<Question> kanaChoices(int count, const KanaData& kana, LangKind target = LangKind::hiragana);

    KanaData kanaA = PracticeTestQuestions::kana(1, "a", "あ", "ア", "0", "0");
    KanaData kanaI = PracticeTestQuestions::kana(2, "i", "い", "イ", "0", "1");
    KanaData kanaU = PracticeTestQuestions::kana(3, "u", "う", "ウ", "0", "2");

    TemporarySettings settings;
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    RecordingConsole console;
    FakeSessionView view;
    FakeSessionServices services;
    vl::SequentialIdentifiers ids{"follow"};
    MemoSessionFlow flow{view, services, console, ids};
};
