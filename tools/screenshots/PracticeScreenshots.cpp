// Opens a first learning session through the developer entry (as
// VELMORANTH_OPEN_SESSION=learning:a does at launch) and answers it by
// clicking the program's own screens: the baseline round, its summary, the
// first lesson with one wrong answer, and the lesson's summary. Saves a
// picture of each step, so the session can be looked at without clicking
// through it by hand.
//   practice_screenshots <output-dir>
// Run with XDG_* pointing at an empty folder (see practice.sh).

#include "QuestionClicks.h"
#include "ScreenshotSupport.h"

#include <Appearance.h>
#include <DeveloperSession.h>
#include <MemoControlViewController.h>
#include <MemoSummeryViewController.h>
#include <Screen.h>
#include <SummeryFooterView.h>
#include <VLButton.h>
#include <VLNavigationController.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTest>
#include <QTextStream>

namespace {

class Walk {
public:
    Walk(QMainWindow& window, QDir out) : m_window(window), m_out(std::move(out)) {}

    MemoControlViewController* session() const {
        auto* host = qobject_cast<vl::Screen*>(m_window.centralWidget());
        auto* holder = host ? qobject_cast<vl::NavigationController*>(host->presentedScreen()) : nullptr;
        return holder && !holder->viewControllers().isEmpty()
                   ? qobject_cast<MemoControlViewController*>(holder->viewControllers().first())
                   : nullptr;
    }

    vl::Screen* top() const {
        MemoControlViewController* shown = session();
        return shown ? shown->questNavigationController()->topViewController() : nullptr;
    }

    void shoot(const QString& name) {
        settle(700);
        const QString file = m_out.filePath(QStringLiteral("practice-%1.png").arg(name));
        grabOnScreen(m_window).save(file);
        QTextStream(stdout) << "wrote " << file << Qt::endl;
    }

    // Clicks through one screen as a learner would, after `seconds` of
    // thought: the right option of a choice, unless `wrong`. False once the
    // summary (or nothing) is on top.
    bool answer(double seconds, bool wrong = false) {
        settle(int(seconds * 1000));
        if (!clickThroughQuestion(top(), wrong))
            return false;
        // The report's delay and the next screen's slide.
        settle(900);
        return true;
    }

    template <typename Shown>
    bool topIs() const {
        return qobject_cast<Shown*>(top()) != nullptr;
    }

    void confirmSummary() {
        if (auto* summary = qobject_cast<MemoSummeryViewController*>(top()))
            QTest::mouseClick(summary->footer()->confirmButton(), Qt::LeftButton);
        settle(900);
    }

private:
    QMainWindow& m_window;
    QDir m_out;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The appearance comes from $VELMORANTH_APPEARANCE, as in the program.
    vl::Appearance::matchApplicationPalette();
    const std::optional<QDir> out = shotFolder(argc, argv, "practice_screenshots");
    if (!out)
        return 2;

    qputenv("VELMORANTH_OPEN_SESSION", "learning:a");
    QMainWindow window;
    window.resize(1366, 768);
    window.show();
    DeveloperSession::openIfAsked(window);
    Walk walk(window, *out);
    settle(900);
    if (!walk.session()) {
        QTextStream(stderr) << "the developer entry opened no session" << Qt::endl;
        return 1;
    }

    walk.shoot(QStringLiteral("baseline-intro"));
    walk.answer(0.3);
    walk.shoot(QStringLiteral("baseline-choice"));
    double thought = 0.6;
    while (walk.answer(thought))
        thought += 0.15;
    walk.shoot(QStringLiteral("baseline-summary"));
    walk.confirmSummary();
    walk.shoot(QStringLiteral("lesson-card"));
    while (!walk.topIs<MemoChoiceViewController>() && walk.answer(0.2)) {
    }
    walk.shoot(QStringLiteral("lesson-choice"));
    walk.answer(0.9, true);
    walk.shoot(QStringLiteral("lesson-follow-up"));
    thought = 0.5;
    while (walk.answer(thought))
        thought += 0.1;
    walk.shoot(QStringLiteral("lesson-summary"));
    walk.confirmSummary();
    if (walk.session()) {
        QTextStream(stderr) << "done left the session open" << Qt::endl;
        return 1;
    }
    return 0;
}
