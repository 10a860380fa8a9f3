#pragma once

#include "MemoImpressionViewDelegate.h"
#include "MemoSessionFlow.h"
#include "MemoSessionView.h"
#include "MemoSummeryDelegate.h"
#include "QuestionDelegate.h"

#include <VLBackgroundViewController.h>

#include <Console.h>

class MemoQuestionScreenFactory;
class MemoSessionServices;
class QLabel;
class VLNavigationController;
class VLProgressView;

namespace vl {
class ImageButton;
}

// A practice session: the close button, title and progress line over a
// stack of question screens that ends on the summary. The presenter sets the
// mode and its inputs (a lesson, the items to review, or prepared questions)
// before the session is shown; what the session decides lives in its flow.
// Escape closes the session, as the close button does; the close button is
// reached by Tab but never takes focus by itself.
class MemoControlViewController : public VLBackgroundViewController,
                                  public QuestionDelegate,
                                  public MemoImpressionViewDelegate,
                                  public MemoSummeryDelegate,
                                  private MemoSessionView {
    Q_OBJECT
public:
    // A session of the program, on the shared content reader and progress store.
    explicit MemoControlViewController(QWidget* parent = nullptr);
    MemoControlViewController(MemoSessionServices& services, MemoQuestionScreenFactory& screens,
                              vl::Console& console = vl::Console::standard(), QWidget* parent = nullptr);
    ~MemoControlViewController() override;

    void setMode(MemoMode mode) override;
    const std::optional<KanaPresent>& lesson() const { return m_flow.lesson(); }
    void setLesson(std::optional<KanaPresent> lesson) { m_flow.setLesson(std::move(lesson)); }
    const std::optional<QList<KanaStatus>>& kanaStatus() const { return m_flow.kanaStatus(); }
    void setKanaStatus(std::optional<QList<KanaStatus>> records) { m_flow.setKanaStatus(std::move(records)); }
    const QList<Question>& questions() const { return m_flow.questions(); }
    void setQuestions(QList<Question> questions) { m_flow.setQuestions(std::move(questions)); }
    const QList<Question>& questionRespond() const { return m_flow.questionRespond(); }
    MemoSessionFlow& flow() { return m_flow; }

    VLNavigationController* questNavigationController();
    VLProgressView* progressView();
    vl::ImageButton* backButton();
    QLabel* titleLabel();
    QLabel* subTitleLabel();

    // The theme of a session of `mode`: dark in the dark appearance, none for
    // the baseline summary's mode.
    static std::optional<VLStyle> theme(MemoMode mode, bool dark);

    void didAnswer(const Question& question, AnswerStatus status, double responseTime) override;
    void didFinishImpression(const Question& question) override;
    void didCloseSummery(bool finish) override;
    void dismissMemo();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showQuestion(const Question& question, bool animated) override;
    void showSummery(const MemoSummeryModel& summery) override;
    void setProgress(double progress) override;
    void showLabels(const QString& title, const QString& subtitle) override;
    void showNotice(const QString& text) override;
    void dismiss(std::function<void()> completion) override;
    void releaseScreens() override;
    void flushPendingAnswers() override;

    void embedQuestNavigationController();
    void applyTheme();
    void dress(VLBackgroundViewController* screen);
    void push(vl::Screen* screen, bool animated);

    MemoQuestionScreenFactory& m_screens;
    vl::Console& m_console;
    MemoSessionFlow m_flow;
    VLNavigationController* m_questNavigationController = nullptr;
    VLProgressView* m_progressView = nullptr;
    vl::ImageButton* m_backButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_subTitleLabel = nullptr;
};
