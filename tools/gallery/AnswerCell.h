#pragma once

#include "VLInteractiveCell.h"
#include "VLStyle.h"

class QLabel;

// An answer option as the question screens draw it, in each of its states.
class AnswerCell : public VLInteractiveCell {
    Q_OBJECT
public:
    enum class State { idle, selected, right, wrong };

    AnswerCell(const QString& kana, const QString& romaji, QWidget* parent = nullptr);
    void applyTheme(VLStyle style, State state);

private:
    QLabel* m_kana;
    QLabel* m_romaji;
};
