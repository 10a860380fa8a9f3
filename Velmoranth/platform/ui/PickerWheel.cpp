/*
 * Draws a list of strings turning past a highlighted band in the middle. m_position is the
 * fractional row at the band, and m_selectedRow is the chosen row, or -1 while there are no rows.
 * Wheel notches, keys, clicks and drags all end in turnTo, which clamps the row, moves the
 * position to it and emits rowSelected only on a change. A drag moves only m_position until
 * release rounds it to a row. The setters change the selection without emitting.
 */
#include "PickerWheel.h"

#include "FocusRing.h"
#include "SystemColors.h"
#include "SystemFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace vl {

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int kNotch = 120;
// A press that moves less than this is a click, not a drag.
constexpr qreal kDragThreshold = 4;
// Between a row's text and either side of the wheel: the band's inset, its
// focus ring and some air.
constexpr qreal kTextInset = 10;

}  // namespace

PickerWheel::PickerWheel(QWidget* parent) : QWidget(parent), m_rowFont(font()) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
}

void PickerWheel::setRows(const QStringList& rows) {
    m_rows = rows;
    // Keeps the current choice clamped to the new rows, and -1 becomes 0: row 7 with three new
    // rows becomes 2.
    m_selectedRow = m_rows.isEmpty() ? -1 : clamped(qMax(0, m_selectedRow));
    m_position = qMax(0, m_selectedRow);
    // value(-1) yields an empty string, so an empty wheel gets an empty description.
    setAccessibleDescription(m_rows.value(m_selectedRow));
    update();
}

void PickerWheel::setSelectedRow(int row) {
    // On an empty wheel the selection stays -1.
    if (m_rows.isEmpty())
        return;
    m_selectedRow = clamped(row);
    m_position = m_selectedRow;
    setAccessibleDescription(m_rows.value(m_selectedRow));
    update();
}

void PickerWheel::setRowHeight(qreal height) {
    m_rowHeight = height;
    updateGeometry();
    update();
}

void PickerWheel::setRowFont(const QFont& font) {
    m_rowFont = font;
    update();
}

void PickerWheel::setSelectedRowColor(const QColor& color) {
    m_selectedRowColor = color;
    update();
}

int PickerWheel::pageRows() const {
    // Rows that fit less one, at least one: 220 pixels of 44-pixel rows gives 4.
    return qMax(1, int(height() / m_rowHeight) - 1);
}

QFont PickerWheel::fontForRow(int row) const {
    // Each row's font shrinks to fit the width less the insets on both sides.
    return fontFittingWidth(m_rowFont, m_rows.value(row), width() - 2 * kTextInset);
}

QSize PickerWheel::sizeHint() const {
    return QSize(100, int(m_rowHeight * 5));
}

int PickerWheel::clamped(int row) const {
    return qBound(0, row, int(m_rows.size()) - 1);
}

void PickerWheel::turnTo(int row) {
    if (m_rows.isEmpty())
        return;
    const int previous = m_selectedRow;
    setSelectedRow(row);
    // Only the user's turns emit; setSelectedRow alone never does.
    if (m_selectedRow != previous)
        emit rowSelected(m_selectedRow);
}

void PickerWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const qreal middle = bounds.center().y();
    const QRectF band(bounds.left() + 2, middle - m_rowHeight / 2, bounds.width() - 4, m_rowHeight);

    QColor bandColor = SystemColors::label();
    bandColor.setAlphaF(0.06f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bandColor);
    painter.drawRoundedRect(band, 10, 10);
    FocusRing::paint(painter, *this, band, 10, m_selectedRowColor);

    // Draws half the height in rows each way plus one spare, clamped to the list: position 3, a
    // middle of 110 and rows of 44 give rows 0 to 7 before clamping.
    const int first = qMax(0, int(std::floor(m_position - middle / m_rowHeight)) - 1);
    const int last = qMin(int(m_rows.size()) - 1, int(std::ceil(m_position + middle / m_rowHeight)) + 1);
    for (int row = first; row <= last; ++row) {
        const qreal distance = row - m_position;
        const QRectF area(bounds.left(), middle + (distance - 0.5) * m_rowHeight, bounds.width(), m_rowHeight);
        // While dragging, the chosen row may no longer sit in the band, so no row takes the
        // selected colour.
        QColor color = row == m_selectedRow && !m_dragging ? m_selectedRowColor : SystemColors::label();
        // Rows fade as they turn away from the band.
        color.setAlphaF(float(color.alphaF() * qMax(0.15, 1.0 - std::abs(distance) * 0.28)));
        painter.setPen(color);
        painter.setFont(fontForRow(row));
        painter.drawText(area, Qt::AlignCenter, m_rows[row]);
    }
}

void PickerWheel::wheelEvent(QWheelEvent* event) {
    // Partial deltas, as from a touchpad, add up until a whole notch: two deltas of 60 make one.
    // Turning up selects an earlier row.
    m_wheelRemainder += event->angleDelta().y();
    // Integer division truncates toward zero, so the remainder keeps its sign for the next event.
    const int notches = m_wheelRemainder / kNotch;
    m_wheelRemainder -= notches * kNotch;
    if (notches != 0)
        turnTo(m_selectedRow - notches);
    event->accept();
}

void PickerWheel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressY = event->position().y();
    m_pressPosition = m_position;
    m_dragging = false;
    setCursor(Qt::ClosedHandCursor);
}

void PickerWheel::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || m_rows.isEmpty())
        return;
    const qreal moved = event->position().y() - m_pressY;
    // Until the pointer moves 4 pixels the press still counts as a click.
    if (!m_dragging && std::abs(moved) < kDragThreshold)
        return;
    m_dragging = true;
    // Dragging down moves toward earlier rows, clamped to the list: 88 pixels down with 44-pixel
    // rows takes the position back by 2.
    m_position = qBound(0.0, m_pressPosition - moved / m_rowHeight, qreal(m_rows.size() - 1));
    update();
}

void PickerWheel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    setCursor(Qt::OpenHandCursor);
    if (m_dragging) {
        m_dragging = false;
        // On release the fractional position rounds to the nearest row, which becomes the
        // selection.
        turnTo(int(std::lround(m_position)));
        update();
        return;
    }
    // A click on a row away from the band turns that row into it.
    const qreal offset = (event->position().y() - rect().center().y()) / m_rowHeight;
    // A click 50 pixels below the centre with 44-pixel rows is 1.14 rows away and turns one row
    // on.
    turnTo(m_selectedRow + int(std::lround(offset)));
}

void PickerWheel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        return turnTo(m_selectedRow - 1);
    case Qt::Key_Down:
        return turnTo(m_selectedRow + 1);
    case Qt::Key_PageUp:
        return turnTo(m_selectedRow - pageRows());
    case Qt::Key_PageDown:
        return turnTo(m_selectedRow + pageRows());
    case Qt::Key_Home:
        return turnTo(0);
    case Qt::Key_End:
        // On an empty wheel this asks for row -1, which turnTo ignores.
        return turnTo(int(m_rows.size()) - 1);
    default:
        QWidget::keyPressEvent(event);
    }
}

}  // namespace vl
