/*
 * Paints a lesson tile by hand, back to front: the finished disc image, the outlined circle, the
 * progress ring, the kana and suffix text, and a status badge in the lower right. setProgress
 * stores the value, rebuilds the ring path, derives the status through lessonStatus and lets
 * updateStatus switch between the finished look and the open look. updateTexts builds the text and
 * fonts from the lesson, and paintText fits them into the tile on each paint. The ring's path
 * depends on the width, so it is rebuilt on resize.
 */
#include "LessonCell.h"

#include "BorderColors.h"

#include <Appearance.h>
#include <Strings.h>
#include <SystemColors.h>
#include <SystemFont.h>

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// The ring's radius is pulled in by half this width, so its outer edge meets the tile's edge.
constexpr qreal ringWidth = 3;
// The outline is inset by half this width, so the stroke stays inside the tile.
constexpr qreal circleBorderWidth = 3;
// Room the text keeps from the circle's outline on each side.
constexpr qreal textMargin = 7;

}  // namespace

LessonCell::LessonCell(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    m_textColor = vl::SystemColors::label();
    // Colours are stored already resolved, so they keep the appearance of this moment until
    // updateStatus resolves them again.
    m_circleBackground = circleBackgroundColor().resolved();
    m_circleBorder = circleBorderColor().resolved();
}

vl::DynamicColor LessonCell::circleBackgroundColor() {
    return {Qt::white, vl::SystemColors::systemBackground()};
}

vl::DynamicColor LessonCell::circleBorderColor() {
    QColor faint = grayBorderColor();
    // The dark outline is the same grey at 30% opacity.
    faint.setAlphaF(0.3f);
    return {grayBorderColor(), faint};
}

QColor LessonCell::ringColor() {
    return QColor::fromRgbF(0.4505882f, 174 / 255.0f, 116 / 255.0f);
}

vl::ShapeLayer& LessonCell::progressCircleLayer() {
    if (!m_progressCircleLayer) {
        // The layer is parented to the cell and has no look of its own until ringPath gives it a
        // path.
        m_progressCircleLayer = new vl::ShapeLayer(this);
        m_progressCircleLayer->fillColor = Qt::transparent;
        m_progressCircleLayer->strokeColor = ringColor();
        m_progressCircleLayer->lineWidth = ringWidth;
        m_progressCircleLayer->lineCap = Qt::RoundCap;
        // The layer is painted inside this widget's paintEvent, so its changes must repaint the
        // cell.
        connect(m_progressCircleLayer, &vl::ShapeLayer::changed, this, qOverload<>(&QWidget::update));
    }
    return *m_progressCircleLayer;
}

void LessonCell::setStatusImage(const vl::Image& image) {
    m_statusImage = image;
    update();
}

QPainterPath LessonCell::ringPath() const {
    // Clockwise from twelve o'clock; the ring's outer edge touches the tile's.
    const qreal radius = width() * 0.5 - ringWidth / 2;
    const QRectF circle(width() * 0.5 - radius, height() * 0.5 - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Qt measures degrees counterclockwise from three o'clock, so 90 is twelve; the negative sweep
    // runs clockwise, and progress 0.25 sweeps -90 to end at three o'clock.
    path.arcMoveTo(circle, 90);
    path.arcTo(circle, 90, -360.0 * qreal(*m_progress));
    return path;
}

void LessonCell::drawProgress() {
    // Guards ringPath, which dereferences m_progress.
    if (!m_progress)
        return;
    progressCircleLayer().path = ringPath();
    update();
}

void LessonCell::setProgress(std::optional<float> progress) {
    m_progress = progress;
    // An absent value is stored, but the ring, status and look stay as they were.
    if (!progress)
        return;
    drawProgress();
    // The status is derived only after the ring is drawn; the finished look then hides that ring.
    m_status = lessonStatus(*progress);
    updateStatus();
}

void LessonCell::updateStatus() {
    if (m_status == LessonStatus::finished) {
        m_textColor = Qt::white;
        m_circleHidden = true;
        m_ringHidden = true;
        m_bgImage = vl::Image::named("green_circle_bg");
    } else {
        m_textColor = vl::SystemColors::label();
        m_circleHidden = false;
        m_ringHidden = false;
        m_circleBackground = circleBackgroundColor().resolved();
        // Resolved now: it follows the appearance when the look is applied again.
        m_circleBorder = circleBorderColor().resolved();
        // A tile that was finished before (a progress reset) drops its green disc.
        m_bgImage = vl::Image();
    }
    // The accessible name carries the percentage, so it changes with the progress.
    updateAccessibleName();
    update();
}

void LessonCell::updateTexts() {
    if (!m_kanaPresent)
        return;
    // A digraph shows two kana, so its fonts are smaller: 20 and 15 instead of 25 and 18.
    const bool digraph = m_kanaPresent->kana.type == QLatin1String("digraph");
    m_kanaText = m_kanaPresent->kanaText();
    m_suffix = vl::Strings::text("title.short_row");
    m_kanaFont = vl::boldSystemFont(digraph ? 20 : 25, vl::TextKind::japanese);
    m_suffixFont = vl::boldSystemFont(digraph ? 15 : 18);
    updateAccessibleName();
    update();
}

void LessonCell::updateAccessibleName() {
    // Progress 0.456 reads as text + ", 46%"; without progress only the text is read.
    const QString progress = m_progress ? QStringLiteral(", %1%").arg(qRound(*m_progress * 100)) : QString();
    setAccessibleName(text() + progress);
}

void LessonCell::paintText(QPainter& painter) const {
    if (m_kanaText.isEmpty())
        return;
    // For a 63-wide tile, 63 - 2 * 7 = 49 points of width.
    const qreal available = width() - 2 * textMargin;
    QFont kanaFont = m_kanaFont;
    QFont suffixFont = m_suffixFont;
    QString suffix = m_suffix;
    const auto widthOf = [](const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); };
    // A suffix that is a word of its own ("line") goes under the kana when
    // the two do not fit side by side; what still does not fit shrinks.
    const bool twoLines = widthOf(kanaFont, m_kanaText) + widthOf(suffixFont, suffix) > available &&
                          suffix.startsWith(QLatin1Char(' '));
    // Stacked, the suffix loses its leading space, which would otherwise push it off centre.
    if (twoLines)
        suffix = suffix.trimmed();
    // Stacked, the wider line counts; side by side, both widths add up.
    const qreal needed = twoLines ? qMax(widthOf(kanaFont, m_kanaText), widthOf(suffixFont, suffix))
                                  : widthOf(kanaFont, m_kanaText) + widthOf(suffixFont, suffix);
    if (needed > available) {
        // Needing 60 of 49 gives a scale of about 0.82, so 25 px kana becomes 20 and 18 px suffix
        // becomes 14; truncation and the floor of 1 keep sizes whole and positive.
        const qreal scale = available / needed;
        kanaFont.setPixelSize(qMax(1, int(kanaFont.pixelSize() * scale)));
        suffixFont.setPixelSize(qMax(1, int(suffixFont.pixelSize() * scale)));
    }
    const QFontMetricsF kana(kanaFont);
    const QFontMetricsF rest(suffixFont);
    painter.setPen(m_textColor);
    if (twoLines) {
        // The two lines together are centred vertically; the suffix's top sits right under the
        // kana's line height.
        const qreal top = (height() - kana.height() - rest.height()) / 2;
        painter.setFont(kanaFont);
        painter.drawText(QPointF((width() - kana.horizontalAdvance(m_kanaText)) / 2, top + kana.ascent()), m_kanaText);
        painter.setFont(suffixFont);
        painter.drawText(QPointF((width() - rest.horizontalAdvance(suffix)) / 2, top + kana.height() + rest.ascent()),
                         suffix);
        return;
    }
    const qreal total = kana.horizontalAdvance(m_kanaText) + rest.horizontalAdvance(suffix);
    const qreal left = (width() - total) / 2;
    // On one line the kana's height is centred and the suffix shares its baseline.
    const qreal baseline = (height() - kana.height()) / 2 + kana.ascent();
    painter.setFont(kanaFont);
    painter.drawText(QPointF(left, baseline), m_kanaText);
    painter.setFont(suffixFont);
    painter.drawText(QPointF(left + kana.horizontalAdvance(m_kanaText), baseline), suffix);
}

void LessonCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // The disc is drawn first so the text and badge land on top of it.
    if (!m_bgImage.isNull())
        m_bgImage.draw(painter, bounds);
    if (!m_circleHidden) {
        const qreal inset = circleBorderWidth / 2;
        painter.setPen(QPen(m_circleBorder, circleBorderWidth));
        painter.setBrush(m_circleBackground);
        painter.drawEllipse(bounds.adjusted(inset, inset, -inset, -inset));
    }
    // A ring never created by drawProgress is not painted.
    if (!m_ringHidden && m_progressCircleLayer)
        m_progressCircleLayer->paint(painter);
    paintText(painter);
    // The badge is a 20 by 20 square in the bottom-right corner.
    if (!m_statusImage.isNull())
        m_statusImage.draw(painter, QRectF(width() - 20, height() - 20, 20, 20));
}

void LessonCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The ring's radius comes from the width, so its path is rebuilt after each resize.
    if (m_progress)
        drawProgress();
}
