#include "../support/QtPrinters.h"
#include "DeveloperSession.h"
#include "SettingsFixture.h"

#include <MemoCell.h>
#include <MemoChoiceViewController.h>
#include <MemoControlViewController.h>
#include <MemoIntroViewController.h>
#include <MemoSummeryViewController.h>
#include <MemoWordImpressionWithoutSceneViewController.h>
#include <SummeryFooterView.h>
#include <UserDefaults.h>
#include <UserDefaultsKeys.h>
#include <VLButton.h>
#include <VLDataManager.h>
#include <VLNavigationController.h>

#include <ManualScheduler.h>
#include <Screen.h>
#include <ScopedScheduler.h>
#include <Strings.h>

#include <QMainWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The sessions of this binary record into a store of their own.
VLDataManager& sessionStore() {
    static QTemporaryDir folder;
    static VLDataManager store(folder.path() + "/Kana.sqlite");
    return store;
}

// A first learning session opened from the developer entry and answered
// through the program's own screens by clicks, as a learner would; over the
// window's own root screen, as at launch, or over one the entry makes.
class DeveloperSessionTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        qputenv("VELMORANTH_OPEN_SESSION", "learning:a");
        vl::Strings::setTableForTesting("en");
        VLDataManager::setSharedForTesting(&sessionStore());
        if (GetParam())
            window.setCentralWidget(new vl::Screen);
        window.resize(1100, 900);
        window.show();
    }
    void TearDown() override {
        qunsetenv("VELMORANTH_OPEN_SESSION");
        vl::Strings::setTableForTesting(QString());
        VLDataManager::setSharedForTesting(nullptr);
    }

    MemoControlViewController* session() const {
        auto* host = qobject_cast<vl::Screen*>(window.centralWidget());
        auto* holder = host ? qobject_cast<vl::NavigationController*>(host->presentedScreen()) : nullptr;
        return holder && !holder->viewControllers().isEmpty()
                   ? qobject_cast<MemoControlViewController*>(holder->viewControllers().first())
                   : nullptr;
    }
    vl::Screen* top() const { return session()->questNavigationController()->topViewController(); }

    // Lets every slide, delayed report and progress step run.
    void settle() { scheduler.advance(1.0); }

    static void chooseOption(MemoChoiceViewController& choice, bool right) {
        const QString answer = *choice.question()->answer->text;
        for (int i = 0; i < choice.answers().size(); ++i) {
            if ((choice.answers()[i].text == answer) == right) {
                QTest::mouseClick(choice.cells().at(i), Qt::LeftButton);
                return;
            }
        }
        FAIL() << "no option to choose";
    }

    // The item a question asks about, as the learner sees it.
    static QString itemOf(const Question& question) {
        if (const KanaData* kana = question.data<KanaData>())
            return kana->romaji;
        if (const KanaWord* word = question.data<KanaWord>())
            return word->romaji;
        return question.sourceText().value_or(QString());
    }

    // Answers screen after screen up to the summary: every choice right but
    // the first when `oneWrong`. Returns the screens met, in order, each as
    // its kind and the item it asks about.
    QStringList answerUpToTheSummary(bool oneWrong) {
        QStringList met;
        for (int step = 0; step < 100; ++step) {
            settle();
            vl::Screen* screen = top();
            if (auto* intro = qobject_cast<MemoIntroViewController*>(screen)) {
                met << "intro";
                QTest::mouseClick(intro->nextButton(), Qt::LeftButton);
            } else if (auto* choice = qobject_cast<MemoChoiceViewController*>(screen)) {
                met << "choice:" + itemOf(*choice->question());
                chooseOption(*choice, !std::exchange(oneWrong, false));
            } else if (auto* card = qobject_cast<MemoWordImpressionWithoutSceneViewController*>(screen)) {
                met << "card:" + itemOf(*card->question());
                QTest::mouseClick(card->continueButton(), Qt::LeftButton);
            } else {
                return met;
            }
        }
        return met;
    }

    MemoSummeryViewController* summary() const { return qobject_cast<MemoSummeryViewController*>(top()); }

    SettingsFixture settings;
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    QMainWindow window;
};

TEST_P(DeveloperSessionTest, AFirstLearningSessionRunsTheBaselineRoundThenTheLessonToItsSummary) {
    DeveloperSession::openIfAsked(window);
    settle();
    ASSERT_TRUE(session());
    EXPECT_EQ(session()->titleLabel()->text(), "Baseline test");

    const QStringList baselineRound = answerUpToTheSummary(false);
    ASSERT_EQ(baselineRound.size(), 7);
    EXPECT_EQ(baselineRound.first(), "intro");
    EXPECT_EQ(baselineRound.filter("choice:").size(), 6);
    ASSERT_TRUE(summary());
    EXPECT_EQ(summary()->mode(), MemoMode::intro);
    EXPECT_EQ(summary()->cells().size(), 6);
    EXPECT_TRUE(motherLanguageResponseTime().has_value());

    QTest::mouseClick(summary()->footer()->confirmButton(), Qt::LeftButton);
    const QStringList lesson = answerUpToTheSummary(true);
    EXPECT_EQ(session()->titleLabel()->text(), "Learning");
    EXPECT_EQ(session()->subTitleLabel()->text(), "Learning the あ row");
    // The lesson opens on its learn card; the wrong first choice brings a card
    // on the same item and then the question again.
    ASSERT_FALSE(lesson.isEmpty());
    EXPECT_EQ(lesson.first(), "card:a");
    const qsizetype wrong = lesson.indexOf(QRegularExpression("choice:.*"));
    ASSERT_GE(wrong, 0);
    const QString item = lesson[wrong].section(':', 1);
    EXPECT_EQ(lesson.mid(wrong, 3), QStringList({"choice:" + item, "card:" + item, "choice:" + item}));

    ASSERT_TRUE(summary());
    const qsizetype choices = lesson.filter("choice:").size();
    EXPECT_EQ(summary()->mode(), MemoMode::learning);
    EXPECT_EQ(summary()->cells().size(), choices - 1);
    EXPECT_EQ(session()->questNavigationController()->viewControllers().size(),
              1 + baselineRound.size() + 1 + lesson.size() + 1);

    QTest::mouseClick(summary()->footer()->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(session());
    EXPECT_EQ(settings.standard.intValue(UserDefaultsKeys::requestProcessCompletedCount), 1);
    EXPECT_TRUE(settings.shared.contains(UserDefaultsKeys::userLearningWords));
}

INSTANTIATE_TEST_SUITE_P(Hosts, DeveloperSessionTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "overTheWindowsRoot" : "overAHostOfItsOwn");
});

}  // namespace
