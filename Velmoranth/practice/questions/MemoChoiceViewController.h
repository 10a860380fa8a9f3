#pragma once

#include "MemoChoiceViewModel.h"
#include "MemoLayout.h"
#include "MemoQuestionViewController.h"

#include <RandomSource.h>

#include <QList>

class MemoCell;
class QLabel;
class QScrollArea;
class IconButton;

// Asks one choice question: the prompt with the name of its kind and a
// speaker, and a column of capsules holding the right answer among the
// distractors. The first capsule chosen answers: it shows right or wrong with
// its sound, a word's meaning appears above the prompt, the grid locks, and
// the answer is reported half a second later.
class MemoChoiceViewController : public MemoQuestionViewController {
    Q_OBJECT
public:
    static constexpr double reportDelay = 0.5;

    explicit MemoChoiceViewController(vl::Clock& clock = vl::Clock::system(),
                                      vl::RandomSource& random = vl::RandomSource::system(),
                                      QWidget* parent = nullptr);

    // Stores the question and fills the screen from it.
    void setQuestion(std::optional<Question> question) override;
    void updateQuestion();

    const QList<Answer>& answers() const { return m_model.answers(); }
    QLabel* romajiLabel();
    QLabel* romajiSubsLabel();
    QLabel* hintLabel();
    IconButton* speakerButton();
    // The widget the answer cells sit in; it scrolls in a short screen.
    QWidget* memoCollectionView();
    // The grid's cells in grid order.
    const QList<MemoCell*>& cells() const { return m_cells; }

    void playSound();
    void showMeaningHint();
    void selectAnswer(int index);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    QWidget* firstFocus() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupViews();
    void reloadGrid();
    void layoutPrompt();
    void layoutGrid();

    vl::RandomSource& m_random;
    MemoChoiceViewModel m_model;
    MemoLayout m_layout;
    QLabel* m_romajiLabel = nullptr;
    QLabel* m_romajiSubsLabel = nullptr;
    QLabel* m_hintLabel = nullptr;
    IconButton* m_speakerButton = nullptr;
    QScrollArea* m_gridArea = nullptr;
    QWidget* m_memoCollectionView = nullptr;
    QList<MemoCell*> m_cells;
};
