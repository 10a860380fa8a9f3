/*
 * Draws one row of the grouped settings list as a widget. configure copies a SettingsItem and the
 * row's place in its section, then sets the title, its alignment, the right margin and the
 * optional picture. applyAppearance recolours the title and picture from the item's type and
 * enabled state. paintEvent draws the group background with only the section's outer corners
 * rounded, a hairline under each row but the last, and a chevron for normal and danger rows. Until
 * configure runs, m_item is a default item: normal and enabled.
 */
#include "SettingsCell.h"

#include <Appearance.h>
#include <Image.h>
#include <ImageView.h>
#include <ScreenParts.h>
#include <SystemColors.h>
#include <makeWrappingLabel.h>
#include <setContactRowAvailable.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int sidePadding = 16;
constexpr int accessorySide = 24;
// The chevron's width. The right margin reserves it plus 10, so the title never runs under the
// chevron drawn in paintEvent.
constexpr int disclosureWidth = 8;
const QColor dangerRed(255, 59, 48);

// A rectangle with only some of its corners rounded.
QPainterPath groupShape(const QRectF& rect, qreal radius, bool roundTop, bool roundBottom) {
    QPainterPath path;
    const qreal top = roundTop ? radius : 0;
    const qreal bottom = roundBottom ? radius : 0;
    path.moveTo(rect.left(), rect.top() + top);
    // Qt arc angles are degrees counter-clockwise from three o'clock. Sweeping -90 from 180 goes
    // clockwise from the left point of the corner circle to its top point.
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * top, 2 * top), 180, -90);
    path.lineTo(rect.right() - top, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * top, rect.top(), 2 * top, 2 * top), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottom);
    path.arcTo(QRectF(rect.right() - 2 * bottom, rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    path.lineTo(rect.left() + bottom, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

SettingsCell::SettingsCell(QWidget* parent)
    : QWidget(parent), m_textLabel(makeWrappingLabel(this, 15)), m_accessoryView(new vl::ImageView(this)) {
    m_accessoryView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_accessoryView->setFixedSize(accessorySide, accessorySide);

    auto* row = new QHBoxLayout(this);
    // The starting margins assume a disclosure row: the right margin is 16 + 8 + 10 = 34.
    row->setContentsMargins(sidePadding, 10, sidePadding + disclosureWidth + 10, 10);
    row->setSpacing(10);
    row->addWidget(m_textLabel, 1);
    row->addWidget(m_accessoryView, 0, Qt::AlignVCenter);
    applyAppearance();
}

bool SettingsCell::hasDisclosureIndicator() const {
    // Only these two types get a chevron. centeredText and pureText rows draw none.
    return m_item.type == SettingsItem::Type::normal || m_item.type == SettingsItem::Type::danger;
}

void SettingsCell::configure(const SettingsItem& item, bool firstInSection, bool lastInSection) {
    m_item = item;
    m_first = firstInSection;
    m_last = lastInSection;
    m_textLabel->setText(item.title);
    // Centred rows have no chevron, so both margins become 16 and the title centres on the row's
    // true middle.
    const bool centred = item.type == SettingsItem::Type::centeredText;
    m_textLabel->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (auto* row = qobject_cast<QHBoxLayout*>(layout()))
        row->setContentsMargins(sidePadding, 10, centred ? sidePadding : sidePadding + disclosureWidth + 10, 10);
    // An empty name gives a null image. That hides the accessory view, and the label stretches
    // over its room.
    const vl::Image image = item.customImage.isEmpty() ? vl::Image() : vl::Image::named(item.customImage);
    m_accessoryView->setImage(image);
    m_accessoryView->setVisible(!image.isNull());
    setAccessibleName(item.title);
    setContactRowAvailable(this, item.isEnabled());
    // The type or enabled state may have changed, so the colours are set again. updateGeometry is
    // needed because a new title can wrap to a different height. update redraws the corners and
    // the hairline for the new position.
    applyAppearance();
    updateGeometry();
    update();
}

int SettingsCell::heightForWidth(int width) const {
    // A one-line title never makes the row shorter than 44. If the layout needs 40, the row is
    // still 44; if a wrapped title needs 60, the row grows to 60.
    return qMax(minimumRowHeight, layout()->totalHeightForWidth(width));
}

QSize SettingsCell::sizeHint() const { return QSize(QWidget::sizeHint().width(), minimumRowHeight); }

void SettingsCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(groupShape(rect(), groupCornerRadius, m_first, m_last),
                     vl::SystemColors::secondarySystemGroupedBackground());
    if (!m_last) {
        painter.setPen(QPen(vl::SystemColors::separator(), 0.5));
        // A hairline 0.5 thick, centred 0.25 above the bottom, so it stays inside the row. It
        // starts 16 in from the left, under the text, and runs to the right edge.
        painter.drawLine(QPointF(sidePadding, height() - 0.25), QPointF(width(), height() - 0.25));
    }
    if (hasDisclosureIndicator()) {
        // Centres the chevron in the 8-wide column that ends 16 from the right edge. At width 300
        // this gives x = 280, so the points are (277, y-6), (283, y) and (277, y+6).
        const qreal x = width() - sidePadding - disclosureWidth / 2.0;
        const qreal y = height() / 2.0;
        painter.setPen(QPen(vl::SystemColors::secondaryLabel(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{{x - 3, y - 6}, {x + 3, y}, {x - 3, y + 6}});
    }
}

void SettingsCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (vl::Appearance::changedBy(event)) applyAppearance();
}

void SettingsCell::applyAppearance() {
    QColor colour = m_item.type == SettingsItem::Type::danger ? dangerRed : vl::SystemColors::label();
    // A disabled row turns grey even if it is a danger row; this overrides the red set above.
    if (!m_item.isEnabled()) colour = vl::SystemColors::secondaryLabel();
    setLabelTextColor(m_textLabel, colour);
    // The pictures are drawn in ink; the dark appearance needs them light,
    // and a row with nowhere to go has them as grey as its title.
    m_accessoryView->setTintColor(m_item.isEnabled() ? vl::SystemColors::label() : vl::SystemColors::secondaryLabel());
    update();
}
