#pragma once

#include "MemoQuestionScreenKind.h"
#include "MemoQuestionViewController.h"

class QLabel;
class QVBoxLayout;

// A plain screen for a question whose own screen is not built: the prompt,
// and one button per option (or a next button for a page), reporting like
// the real screen would so the session goes on.
class MemoStandInViewController : public MemoQuestionViewController {
    Q_OBJECT
public:
    explicit MemoStandInViewController(MemoQuestionScreenKind kind, vl::Clock& clock = vl::Clock::system(),
                                       QWidget* parent = nullptr);

    MemoQuestionScreenKind kind() const { return m_kind; }
    void setQuestion(std::optional<Question> question) override;

private:
    bool isPage() const;
    void addButton(const QString& text, std::function<void()> action);
    void fill();

    MemoQuestionScreenKind m_kind;
    QLabel* m_prompt;
    QVBoxLayout* m_buttons;
};
