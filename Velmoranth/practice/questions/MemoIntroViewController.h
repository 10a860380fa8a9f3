#pragma once

#include "MemoQuestionViewController.h"

class QLabel;
class VLButton;

// The introduction card of the baseline round: what the round measures, the
// six words it asks about, and a next button that reports the card as
// answered right in no time, so it counts for nothing in the average.
class MemoIntroViewController : public MemoQuestionViewController {
    Q_OBJECT
public:
    explicit MemoIntroViewController(vl::Clock& clock = vl::Clock::system(), QWidget* parent = nullptr);

    VLButton* nextButton() const { return m_nextButton; }
    QLabel* subTextLabel() const { return m_subTextLabel; }
    QLabel* mainTextLabel() const { return m_mainTextLabel; }

    void nextButtonClicked();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    QWidget* firstFocus() const override;

private:
    void applyPalette();

    VLButton* m_nextButton;
    QLabel* m_subTextLabel;
    QLabel* m_mainTextLabel;
};
