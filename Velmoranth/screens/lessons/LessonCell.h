#pragma once

#include "LessonStatus.h"

#include <DynamicColor.h>
#include <Image.h>
#include <KanaPresent.h>
#include <ShapeLayer.h>

#include <QFont>
#include <QWidget>

#include <optional>

// The round tile of one lesson: the lesson's kana and "row" suffix inside a
// grey-outlined circle with a green ring that grows clockwise from twelve
// o'clock with the lesson's progress; a finished lesson shows its text in
// white over a green disc instead.
class LessonCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 63;

    explicit LessonCell(QWidget* parent = nullptr);

    const std::optional<KanaPresent>& kanaPresent() const { return m_kanaPresent; }
    // Followed by updateTexts().
    void setKanaPresent(std::optional<KanaPresent> lesson) { m_kanaPresent = std::move(lesson); }
    std::optional<float> progress() const { return m_progress; }
    // Draws the ring and applies the status look; an absent value changes nothing.
    void setProgress(std::optional<float> progress);
    LessonStatus status() const { return m_status; }

    // Rebuilds the text from the lesson: the kana in the lesson's script, then
    // the localized row suffix, smaller.
    void updateTexts();
    // Redraws the ring for the current progress; nothing without one.
    void drawProgress();

    // Made on first use: round-capped, 3 points wide, empty until drawn.
    vl::ShapeLayer& progressCircleLayer();
    const vl::Image& bgImage() const { return m_bgImage; }
    const vl::Image& statusImage() const { return m_statusImage; }
    void setStatusImage(const vl::Image& image);
    bool isCircleHidden() const { return m_circleHidden; }
    bool isRingHidden() const { return m_ringHidden; }
    QColor textColor() const { return m_textColor; }
    QColor circleBorder() const { return m_circleBorder; }
    QString text() const { return m_kanaText + m_suffix; }
    QFont kanaFont() const { return m_kanaFont; }
    QFont suffixFont() const { return m_suffixFont; }

    // The face of an unfinished tile: white, or the background in the dark.
    static vl::DynamicColor circleBackgroundColor();
    // Its outline: the grey border colour, faint in the dark.
    static vl::DynamicColor circleBorderColor();
    static QColor ringColor();

    QSize sizeHint() const override { return QSize(side, side); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateStatus();
    QPainterPath ringPath() const;
    void paintText(QPainter& painter) const;
    void updateAccessibleName();

    std::optional<KanaPresent> m_kanaPresent;
    std::optional<float> m_progress;
    LessonStatus m_status = LessonStatus::locked;
    vl::ShapeLayer* m_progressCircleLayer = nullptr;
    vl::Image m_bgImage;
    vl::Image m_statusImage;
    bool m_circleHidden = false;
    bool m_ringHidden = false;
    QColor m_textColor;
    QColor m_circleBackground;
    QColor m_circleBorder;
    QString m_kanaText;
    QString m_suffix;
    QFont m_kanaFont;
    QFont m_suffixFont;
};
