/*
 * Checks the baseline round's intro card screen. It shows the baseline question's source text, a
 * subtitle of words joined by the ideographic comma "、", and a Next button in the theme's accent
 * text colour, and it reports the card once.
 */
#include "BaselineQuestions.h"
#include "MemoIntroViewController.h"
#include "QuestionDelegate.h"

#include "QtPrinters.h"

#include <Strings.h>
#include <VLButton.h>

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CountingDelegate : public QuestionDelegate {
public:
    void didAnswer(const Question& question, AnswerStatus status, double responseTime) override {
        // Formats each report as "index status responseTime", so one string comparison checks all
        // three values.
        reports << QStringLiteral("%1 %2 %3").arg(question.index).arg(int(status)).arg(responseTime);
    }
    QStringList reports;
};

TEST(MemoIntroViewControllerTest, ShowsTheRoundAndReportsTheCardOnceAsRightInNoTime) {
    vl::Strings::setTableForTesting("en");
    CountingDelegate delegate;
    MemoIntroViewController screen;
    screen.setStyle(VLStyle::green);
    screen.setDelegate(&delegate);
    screen.setQuestion(makeBaselineIntroQuestion());
    screen.resize(800, 700);
    screen.show();

    EXPECT_EQ(screen.mainTextLabel()->text(), *makeBaselineIntroQuestion().sourceText());
    // The words are split and sorted so that only the set of words is compared, not their order.
    QStringList words = screen.subTextLabel()->text().split(QStringLiteral("、"));
    words.sort();
    EXPECT_EQ(words, QStringList({"May", "be", "filled", "love", "the", "world"}));
    EXPECT_EQ(screen.nextButton()->text(), "Next");
    EXPECT_EQ(screen.nextButton()->titleColor(), VLStyle(VLStyle::green).palette().accentTextColor);

    // Two clicks give one report whose status formats as 0 and whose response time is 0.
    QTest::mouseClick(screen.nextButton(), Qt::LeftButton);
    QTest::mouseClick(screen.nextButton(), Qt::LeftButton);
    EXPECT_EQ(delegate.reports, QStringList({screen.question()->index + " 0 0"}));
    vl::Strings::setTableForTesting(QString());
}

}  // namespace
