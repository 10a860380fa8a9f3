#pragma once

#include "MemoQuestionViewController.h"
#include "SpellViewModel.h"

class QLabel;
class QScrollArea;
class IconButton;
class VLButton;
class VLTextField;

// Asks for the romanisation of a kana, typed. Every edit is checked, so a
// right spelling is taken at the keystroke that completes it; Return or the
// next button submits a spelling that does not match yet as wrong.
class SpellViewController : public MemoQuestionViewController {
    Q_OBJECT
public:
    static constexpr double rightReportDelay = 0.3;
    static constexpr double wrongReportDelay = 0.4;

    explicit SpellViewController(vl::Clock& clock = vl::Clock::system(), QWidget* parent = nullptr);

    // Stores the question and shows its kana.
    void setQuestion(std::optional<Question> question) override;

    QScrollArea* contentScrollView();
    QLabel* romajiLabel();
    QLabel* romajiSubsLabel();
    VLTextField* spellTextField();
    IconButton* speakButton();
    VLButton* continueButton();

    // `text` is the field as the edit leaves it; `final` for Return and continue.
    void checkAnswer(const QString& text, bool final);
    void continueAction();
    void speakKana();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    QWidget* firstFocus() const override;

private:
    QWidget* content();
    void layoutContent();
    void setFieldTextColor(const QColor& color);

    SpellViewModel m_model;
    QScrollArea* m_contentScrollView = nullptr;
    QLabel* m_romajiLabel = nullptr;
    QLabel* m_romajiSubsLabel = nullptr;
    VLTextField* m_spellTextField = nullptr;
    IconButton* m_speakButton = nullptr;
    VLButton* m_continueButton = nullptr;
};
