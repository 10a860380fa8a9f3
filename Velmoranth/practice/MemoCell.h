#pragma once

#include "Answer.h"
#include "AnswerStatus.h"
#include "LangKind.h"
#include "VLStyle.h"

#include <ImageView.h>
#include <Layer.h>

#include <QAbstractButton>
#include <QLabel>

#include <optional>

// A capsule of the choice grid holding one option. Its border, fill and text
// colour follow its status in the theme's palette, and a judged status plays
// its sound.
class MemoCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit MemoCell(QWidget* parent = nullptr);

    QLabel* memoLabel() const { return m_memoLabel; }
    vl::ImageView* memoImageView() const { return m_memoImageView; }
    const vl::Layer& layer() const { return m_layer; }

    std::optional<VLStyle> style() const { return m_style; }
    void setStyle(std::optional<VLStyle> style) { m_style = style; }
    std::optional<LangKind> targetKind() const { return m_targetKind; }
    void setTargetKind(std::optional<LangKind> kind) { m_targetKind = kind; }
    const std::optional<Answer>& answer() const { return m_answer; }
    void setAnswer(std::optional<Answer> answer);
    std::optional<AnswerStatus> answerStatus() const { return m_answerStatus; }
    void setAnswerStatus(std::optional<AnswerStatus> status);
    // Shows a status again without its sound, as a rebuilt grid does.
    void restoreStatus(AnswerStatus status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAnswer();
    void updateStatus(bool withSound);

    QLabel* m_memoLabel;
    vl::ImageView* m_memoImageView;
    vl::Layer m_layer;
    std::optional<VLStyle> m_style;
    std::optional<LangKind> m_targetKind;
    std::optional<Answer> m_answer;
    std::optional<AnswerStatus> m_answerStatus;
};
