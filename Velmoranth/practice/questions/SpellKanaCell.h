#pragma once

#include "AnswerStatusCell.h"

#include <optional>

// A tile of the spelling grid: one kana on a round face inset from the
// tile's square.
class SpellKanaCell : public AnswerStatusCell {
    Q_OBJECT
public:
    explicit SpellKanaCell(QWidget* parent = nullptr);

    QLabel* kanaLabel() const { return label(); }
    QRectF faceRect() const override;

    std::optional<QString> answer() const { return m_answer; }
    void setAnswer(std::optional<QString> answer);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> m_answer;
};
