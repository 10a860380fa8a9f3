// Walks a first learning session (baseline round, its summary, the first
// lesson and the lesson's summary) in a window and saves a picture of each
// step, so the session screens can be looked at without clicking through.
//   practice_screenshots <output-dir>
// Run with XDG_* pointing at an empty folder: it answers as a learner would.

#include <KanaBrain.h>
#include <MemoControlViewController.h>
#include <MemoQuestionViewController.h>
#include <Screen.h>
#include <VLNavigationController.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

void settle(int milliseconds = 900) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Walk {
public:
    Walk(vl::Screen& window, MemoControlViewController& session, QDir out)
        : m_window(window), m_session(session), m_out(std::move(out)) {}

    void shoot(const QString& name) {
        settle();
        const QString file = m_out.filePath(QStringLiteral("practice-%1.png").arg(name));
        m_window.grab().save(file);
        QTextStream(stdout) << "wrote " << file << Qt::endl;
    }

    const Question* top() const {
        auto* screen = qobject_cast<MemoQuestionViewController*>(
            m_session.questNavigationController()->topViewController());
        return screen && screen->question() ? &*screen->question() : nullptr;
    }

    // Answers every question up to the summary: choices right in `seconds`,
    // except the first choice, answered wrong when `oneWrong` is set.
    void answerAll(double seconds, bool oneWrong) {
        bool wrongGiven = !oneWrong;
        while (const Question* question = top()) {
            const Question shown = *question;
            if (shown.type == QuestionType::impression) {
                m_session.didFinishImpression(shown);
            } else if (!wrongGiven && shown.type == QuestionType::choice) {
                wrongGiven = true;
                m_session.didAnswer(shown, AnswerStatus::wrong, seconds * 2);
            } else {
                m_session.didAnswer(shown, AnswerStatus::right, shown.type == QuestionType::intro ? 0.0 : seconds);
                seconds += 0.35;
            }
            settle(450);
        }
    }

private:
    vl::Screen& m_window;
    MemoControlViewController& m_session;
    QDir m_out;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: practice_screenshots <output-dir>" << Qt::endl;
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    vl::Screen window;
    window.resize(1180, 900);
    window.show();
    auto* session = new MemoControlViewController;
    session->setMode(MemoMode::learning);
    session->setLesson(KanaPresent{LangKind::hiragana, KanaBrain::shared().allKanaData().value(0)});
    window.present(new VLNavigationController(session), false);
    Walk walk(window, *session, out);

    walk.shoot(QStringLiteral("baseline-intro"));
    session->didAnswer(*walk.top(), AnswerStatus::right, 0.0);
    walk.shoot(QStringLiteral("baseline-choice"));
    walk.answerAll(1.1, false);
    walk.shoot(QStringLiteral("baseline-summary"));
    session->didCloseSummery(false);
    walk.shoot(QStringLiteral("lesson-first"));
    walk.answerAll(1.4, true);
    walk.shoot(QStringLiteral("lesson-summary"));
    return 0;
}
