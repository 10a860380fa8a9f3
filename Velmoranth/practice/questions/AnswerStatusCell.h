#pragma once

#include "AnswerStatus.h"
#include "VLStyle.h"

#include <Layer.h>

#include <QAbstractButton>
#include <QLabel>

#include <optional>

// A pressable cell that shows an answer status: its face's border and fill
// and its text colour follow the status in the theme's palette, and a judged
// status plays its sound. The answer cells and the spelling tiles are these.
class AnswerStatusCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit AnswerStatusCell(QWidget* parent = nullptr);

    std::optional<VLStyle> style() const { return m_style; }
    void setStyle(std::optional<VLStyle> style) { m_style = style; }
    std::optional<AnswerStatus> answerStatus() const { return m_answerStatus; }
    void setAnswerStatus(std::optional<AnswerStatus> status);
    // Shows a status again without its sound, as a rebuilt grid does.
    void restoreStatus(AnswerStatus status);

    const vl::Layer& faceLayer() const { return m_face; }
    // Where the face is drawn inside the cell.
    virtual QRectF faceRect() const { return rect(); }

protected:
    QLabel* label() const { return m_label; }
    vl::Layer& face() { return m_face; }

    void paintEvent(QPaintEvent* event) override;

private:
    void updateStatus(bool withSound);

    QLabel* m_label;
    vl::Layer m_face;
    std::optional<VLStyle> m_style;
    std::optional<AnswerStatus> m_answerStatus;
};
