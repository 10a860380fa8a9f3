// A long sitting, compressed: the program's own window, round after round of
// what a learner does all day — every tab visited, a lesson answered to its
// summary, a review of what is due, the handwriting screen opened and closed —
// with resident memory and the number of live widgets after every round.
// Memory that keeps climbing after the first rounds is a leak; a plateau is
// caches filling to their bounds.
//   bench_soak [rounds]      (bench/soak.sh runs it under a virtual X server
//                             with empty settings and progress folders)
// Not a Google Benchmark: one long run, read as a table.

#include "AppDelegate.h"
#include "Console.h"
#include "CourseLessons.h"
#include "DataStore.h"
#include "DesktopAppPlatform.h"
#include "MainStoryboard.h"
#include "QuestionClicks.h"
#include "ResidentMemory.h"
#include "SceneDelegate.h"
#include "Screen.h"
#include "VLDataManager.h"
#include "VLNavigationController.h"
#include "VLTabBarController.h"

#include <MemoControlViewController.h>
#include <MemoModeText.h>
#include <MemoSummeryViewController.h>
#include <NavigationController.h>
#include <StrokeViewController.h>
#include <SummeryFooterView.h>
#include <VLButton.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class Sitting {
public:
    explicit Sitting(QMainWindow& window) : m_window(window) {}

    void visitTabs() {
        auto* tabs = m_window.findChild<VLTabBarController*>();
        if (!tabs)
            return;
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setSelectedIndex(index);
            settle(400);
        }
        tabs->setSelectedIndex(0);
        settle(200);
    }

    // Answers the session on top until its summary is confirmed; a screen it
    // cannot answer closes the session, which is a learner's way out too.
    void answerSession(MemoControlViewController* session) {
        host()->present(new VLNavigationController(session), false);
        settle(600);
        for (int step = 0; step < 200 && presented(); ++step) {
            vl::Screen* screen = session->questNavigationController()->topViewController();
            if (!answer(screen)) {
                host()->presentedScreen()->dismiss(false);
                settle(300);
                return;
            }
            settle(700);
        }
    }

    void lesson(int round) {
        const CourseLessons course(DataStore::shared().natureDataByType().value());
        const QList<KanaPresent>& lessons = course.lessons(0);
        auto* session = new MemoControlViewController;
        session->setMode(MemoMode::learning);
        session->setLesson(lessons.at(round % lessons.size()));
        answerSession(session);
    }

    void review() {
        auto* session = new MemoControlViewController;
        session->setMode(MemoMode::review);
        session->setKanaStatus(VLDataManager::fetchDueKanaStatuses().value_or(QList<KanaStatus>()));
        session->setTitle(MemoModeText::title(MemoMode::review));
        answerSession(session);
    }

    void writing(int round) {
        auto* screen = new StrokeViewController;
        const QList<KanaData> kanas = screen->allKanas();
        screen->setCurrentKanaType(round % 2 ? KanaListType::katakana : KanaListType::hiragana);
        screen->setCurrentKana(kanas.at((round * 7) % kanas.size()));
        host()->present(new vl::NavigationController(screen), false);
        settle(1500);
        host()->presentedScreen()->dismiss(false);
        settle(300);
    }

private:
    vl::Screen* host() const { return qobject_cast<vl::Screen*>(m_window.centralWidget()); }
    bool presented() const { return host()->presentedScreen() != nullptr; }

    // A question clicked through, or the summary confirmed.
    static bool answer(vl::Screen* screen) {
        if (auto* summary = qobject_cast<MemoSummeryViewController*>(screen)) {
            QTest::mouseClick(summary->footer()->confirmButton(), Qt::LeftButton);
            return true;
        }
        return clickThroughQuestion(screen);
    }

    QMainWindow& m_window;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;

    DesktopAppPlatform platform;
    AppDelegate appDelegate(platform, vl::Console::standard());
    appDelegate.didFinishLaunching();
    QMainWindow window;
    window.setCentralWidget(MainStoryboard::instantiateInitialViewController());
    SceneDelegate sceneDelegate(vl::Console::standard(), SceneEnvironment::current());
    sceneDelegate.setWindow(&window);
    sceneDelegate.sceneWillConnect();
    window.resize(1366, 768);
    window.show();
    settle(1000);

    QTextStream out(stdout);
    out << "round  seconds  resident MB  live widgets" << Qt::endl;
    QElapsedTimer clock;
    clock.start();
    Sitting sitting(window);
    for (int round = 1; round <= rounds; ++round) {
        sitting.visitTabs();
        sitting.lesson(round);
        sitting.review();
        sitting.writing(round);
        settle(300);
        out << QStringLiteral("%1  %2  %3  %4")
                   .arg(round, 5)
                   .arg(clock.elapsed() / 1000, 7)
                   .arg(residentMegabytes(), 11, 'f', 1)
                   .arg(QApplication::allWidgets().size(), 12)
            << Qt::endl;
    }
    return 0;
}
