/*
 * Helpers the question screens use to make labels, transparent containers and a scrolling area, to
 * size the gaps of a page, to fit text into a width and to style the etymology title. Each widget
 * made here is shown at once. squeezeGaps walks its gap kinds in order, so the earlier kinds
 * shrink first.
 */
#include "ScreenParts.h"

#include "VLStylePalette.h"

#include <SystemFont.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QScrollArea>

#include <cmath>

QLabel* makeLabel(QWidget* parent, qreal size, const QColor& color, vl::TextKind kind) {
    auto* label = new QLabel(parent);
    label->setFont(vl::systemFont(size, QFont::Medium, kind));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    setLabelTextColor(label, color);
    // Views made while their screen is being shown would otherwise stay hidden.
    label->show();
    return label;
}

QWidget* makeArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setAttribute(Qt::WA_TranslucentBackground);
    area->show();
    return area;
}

QScrollArea* makeScrollingArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setFocusPolicy(Qt::NoFocus);
    area->setAttribute(Qt::WA_TranslucentBackground);
    // Neither the viewport nor the content widget fills its background, so whatever lies behind
    // the area shows through.
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(makeArea(nullptr));
    area->widget()->setAutoFillBackground(false);
    area->show();
    return area;
}

QList<int> squeezeGaps(int overflow, const QList<Gap>& gaps) {
    QList<int> sizes;
    for (const Gap& gap : gaps) {
        // each is the overflow still left, shared among the gaps of this kind and rounded up so
        // that together they cover all of it; a negative overflow gives 0, which leaves the gaps
        // full. Example: an overflow of 5 over 2 gaps gives 3 each.
        const int each = gap.count > 0 ? (qMax(0, overflow) + gap.count - 1) / gap.count : 0;
        const int size = qMax(gap.compact, gap.full - each);
        // Only what the gaps really gave up is taken off overflow, so whatever the compact limit
        // held back passes on to the next kind.
        overflow -= (gap.full - size) * gap.count;
        sizes << size;
    }
    return sizes;
}

void setLabelTextColor(QLabel* label, const QColor& color) {
    // A label inside a button would otherwise draw in the button text colour.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

int fitLabelToWidth(QLabel* label, qreal size, int maximumWidth) {
    // The label's own font, at the full size again: its family says what kind of text it holds.
    QFont font = label->font();
    font.setPixelSize(qMax(1, qRound(size)));
    // The natural width is measured before any shrinking, so the width returned is the unshrunk
    // text width, capped at maximumWidth.
    const qreal natural = std::ceil(QFontMetricsF(font).horizontalAdvance(label->text()));
    label->setFont(vl::fontFittingWidth(font, label->text(), maximumWidth));
    return int(qMin(natural, qreal(maximumWidth)));
}

void placeCentered(QWidget* widget, int centerX, int top) {
    const QSize size = widget->sizeHint();
    widget->setGeometry(centerX - size.width() / 2, top, size.width(), size.height());
}

void styleEtymologyTitle(QLabel* label, const VLStylePalette& palette) {
    constexpr int height = 28;
    label->setFont(vl::systemFont(14, QFont::Medium));
    label->setAlignment(Qt::AlignCenter);
    // A radius of half the height gives round ends to a label 28 pixels high.
    label->setStyleSheet(QString("QLabel { color: %1; background: %2; border-radius: %3px; padding: 0 14px; }")
                             .arg(palette.accentTextColor.name(QColor::HexArgb),
                                  palette.accentColor.name(QColor::HexArgb))
                             .arg(height / 2));
}
