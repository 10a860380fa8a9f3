#pragma once

#include "AnswerStatus.h"
#include "VLStyle.h"

#include <Layer.h>

#include <QAbstractButton>
#include <QLabel>

#include <optional>

// A tile of the spelling grid: one kana on a round face inset from the
// tile's square. Its colours follow its status; a judged status plays its sound.
class SpellKanaCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit SpellKanaCell(QWidget* parent = nullptr);

    QLabel* kanaLabel() const { return m_kanaLabel; }
    // The tile's visible face.
    const vl::Layer& bgBorderLayer() const { return m_bgBorder; }
    QRectF bgBorderRect() const;

    std::optional<QString> answer() const { return m_answer; }
    void setAnswer(std::optional<QString> answer);
    std::optional<VLStyle> style() const { return m_style; }
    void setStyle(std::optional<VLStyle> style) { m_style = style; }
    std::optional<AnswerStatus> answerStatus() const { return m_answerStatus; }
    void setAnswerStatus(std::optional<AnswerStatus> status);
    // Shows a status again without its sound, as a rebuilt grid does.
    void restoreStatus(AnswerStatus status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateStatus(bool withSound);

    QLabel* m_kanaLabel;
    vl::Layer m_bgBorder;
    std::optional<QString> m_answer;
    std::optional<VLStyle> m_style;
    std::optional<AnswerStatus> m_answerStatus;
};
