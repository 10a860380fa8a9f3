#pragma once

#include "Answer.h"
#include "AnswerStatusCell.h"
#include "LangKind.h"

#include <ImageView.h>
#include <TextKind.h>

#include <optional>

// A capsule of the choice grid holding one option.
class MemoCell : public AnswerStatusCell {
    Q_OBJECT
public:
    explicit MemoCell(QWidget* parent = nullptr);

    QLabel* memoLabel() const { return label(); }
    vl::ImageView* memoImageView() const { return m_memoImageView; }

    std::optional<LangKind> targetKind() const { return m_targetKind; }
    void setTargetKind(std::optional<LangKind> kind) { m_targetKind = kind; }
    const std::optional<Answer>& answer() const { return m_answer; }
    void setAnswer(std::optional<Answer> answer);
    // The letterforms of the option's text: Japanese but in the
    // mother-language baseline.
    void setTextKind(vl::TextKind kind);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAnswer();

    vl::ImageView* m_memoImageView;
    std::optional<LangKind> m_targetKind;
    std::optional<Answer> m_answer;
};
