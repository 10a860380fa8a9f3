/*
 * A row of equal-width segments with at most one selected. Code changes the selection through
 * setSelectedSegmentIndex, which only repaints and tells accessibility. Clicks and the Left and
 * Right keys go through chooseSegment, which also emits valueChanged. Inserting or removing a
 * segment shifts the selected index so the same title stays selected, and announces a reorder.
 * Painting draws the track, a thumb behind the selected segment, the titles, hairlines and a focus
 * ring, in colours for the current light or dark appearance.
 */
#include "SegmentedControl.h"

#include "AccessibleSegmentedControl.h"
#include "Appearance.h"
#include "FocusRing.h"
#include "SystemFont.h"
#include "installAccessibleFactory.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vl {

namespace {

constexpr int controlHeight = 32;
constexpr int padding = 14;
constexpr qreal radius = 8.0;
constexpr qreal inset = 2.0;

QFont titleFont(bool selected) {
    return systemFont(13, selected ? QFont::DemiBold : QFont::Normal);
}

}  // namespace

SegmentedControl::SegmentedControl(const QStringList& items, QWidget* parent) : QWidget(parent), m_items(items) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    installAccessibleFactory(&AccessibleSegmentedControl::factory);
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    // Out-of-range indexes, negative ones included, clear the selection and are not clamped.
    const int selected = (index >= 0 && index < numberOfSegments()) ? index : noSegment;
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
    // Only a real selection is announced; clearing sends no event.
    if (m_selected != noSegment) {
        QAccessibleEvent event(this, QAccessible::Selection);
        event.setChild(m_selected);
        QAccessible::updateAccessibility(&event);
    }
}

void SegmentedControl::insertSegment(const QString& title, int index) {
    const int at = qBound(0, index, numberOfSegments());
    m_items.insert(at, title);
    // A selection at or after the insertion point moves right by one: with segment 1 selected,
    // inserting at 1 selects 2, the same title.
    if (m_selected != noSegment && m_selected >= at)
        ++m_selected;
    segmentsChanged();
}

void SegmentedControl::removeSegment(int index) {
    if (index < 0 || index >= numberOfSegments())
        return;
    m_items.removeAt(index);
    // Removing the selected segment clears the selection, and a selection to its right shifts left
    // by one.
    if (m_selected == index)
        m_selected = noSegment;
    else if (m_selected > index)
        --m_selected;
    segmentsChanged();
}

void SegmentedControl::segmentsChanged() {
    updateGeometry();
    update();
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

QSize SegmentedControl::sizeHint() const {
    // Measured with the bold font, so a title does not outgrow its segment once selected. Every
    // segment gets the widest title plus padding: 3 items with the widest at 60 give 3 × 88 = 264.
    const QFontMetrics metrics(titleFont(true));
    int widest = 0;
    for (const QString& item : m_items)
        widest = qMax(widest, metrics.horizontalAdvance(item));
    return {int(m_items.size()) * (widest + 2 * padding), controlHeight};
}

QRectF SegmentedControl::segmentRect(int index) const {
    // Segments split the current width evenly, whatever sizeHint asked for. With no segments,
    // every rect has zero width.
    const qreal width = numberOfSegments() > 0 ? qreal(this->width()) / numberOfSegments() : 0.0;
    return QRectF(index * width, 0, width, height());
}

int SegmentedControl::segmentAt(const QPointF& point) const {
    for (int i = 0; i < numberOfSegments(); ++i) {
        if (segmentRect(i).contains(point))
            return i;
    }
    return noSegment;
}

void SegmentedControl::chooseSegment(int index) {
    // Choosing nothing, or the segment already selected, sends no valueChanged.
    if (index == noSegment || index == m_selected)
        return;
    setSelectedSegmentIndex(index);
    emit valueChanged();
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    const bool dark = Appearance::isDark();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(track, QColor(118, 118, 128, dark ? 61 : 31));
    if (m_selected != noSegment) {
        const QRectF pill = segmentRect(m_selected).adjusted(inset, inset, -inset, -inset);
        QPainterPath thumb;
        thumb.addRoundedRect(pill, radius - inset, radius - inset);
        // A faint copy one pixel lower serves as the thumb's shadow.
        painter.fillPath(thumb.translated(0, 1), QColor(0, 0, 0, 20));
        painter.fillPath(thumb, dark ? QColor(99, 99, 102) : QColor(Qt::white));
    }
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    for (int i = 0; i < numberOfSegments(); ++i) {
        painter.setFont(titleFont(i == m_selected));
        painter.setPen(text);
        painter.drawText(segmentRect(i), Qt::AlignCenter, m_items[i]);
        // Hairlines part neighbours that are both unselected.
        if (i > 0 && i != m_selected && i - 1 != m_selected) {
            const qreal x = segmentRect(i).left();
            painter.setPen(QPen(QColor(142, 142, 147, 90), 1));
            painter.drawLine(QPointF(x, 8), QPointF(x, height() - 8));
        }
    }
    // On the track's edge, clear of the selected segment's thumb.
    const qreal outward = FocusRing::inset - 1;
    FocusRing::paint(painter, *this, QRectF(rect()).adjusted(-outward, -outward, outward, outward), radius + outward,
                     text);
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside every segment gives noSegment and changes nothing.
    if (event->button() == Qt::LeftButton)
        chooseSegment(segmentAt(event->position()));
}

void SegmentedControl::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    // Other keys, and arrows on an empty control, go to the base class so they can propagate.
    if (step == 0 || numberOfSegments() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With nothing selected, both arrows start from segment 0: Right picks 1, and Left clamps to
    // 0.
    const int from = m_selected == noSegment ? 0 : m_selected;
    chooseSegment(qBound(0, from + step, numberOfSegments() - 1));
}

void SegmentedControl::changeEvent(QEvent* event) {
    // Colours are chosen at paint time, so a change of appearance only needs a repaint.
    if (vl::Appearance::changedBy(event))
        update();
    QWidget::changeEvent(event);
}

}  // namespace vl
