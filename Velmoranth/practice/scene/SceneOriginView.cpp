/*
 * A translucent panel that lets clicks through, with a title label above a word-wrapped plain-text
 * label, laid out again on every resize. heightForWidth measures with whatever font the text label
 * has at the time. layoutLabels then shrinks that font until the text fits the height the panel
 * was given.
 */
#include "SceneOriginView.h"

#include <Strings.h>
#include <SystemFont.h>

#include <QLabel>

SceneOriginView::SceneOriginView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // Made here, so heightForWidth and layoutLabels, which use the members directly, never see
    // null.
    significanceTitleLabel();
    significanceLabel();
}

QLabel* SceneOriginView::significanceTitleLabel() {
    if (!m_significanceTitleLabel) {
        m_significanceTitleLabel = new QLabel(vl::Strings::text("title.etymology"), this);
        m_significanceTitleLabel->setAlignment(Qt::AlignCenter);
    }
    return m_significanceTitleLabel;
}

QLabel* SceneOriginView::significanceLabel() {
    if (!m_significanceLabel) {
        m_significanceLabel = new QLabel(this);
        m_significanceLabel->setWordWrap(true);
        m_significanceLabel->setTextFormat(Qt::PlainText);
        m_significanceLabel->setFont(vl::systemFont(textSize, QFont::Light));
        m_significanceLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    return m_significanceLabel;
}

int SceneOriginView::heightForWidth(int width) const {
    return titleSize.height() + titleGap + m_significanceLabel->heightForWidth(width);
}

void SceneOriginView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutLabels();
}

void SceneOriginView::layoutLabels() {
    // The title is at least titleSize wide, wider if its text needs it, and centred at the top.
    const int titleWidth = qMax(titleSize.width(), m_significanceTitleLabel->sizeHint().width());
    m_significanceTitleLabel->setGeometry((width() - titleWidth) / 2, 0, titleWidth, titleSize.height());
    // A long text shrinks, down to half its size, before it is clipped.
    const int room = height() - titleSize.height() - titleGap;
    // Each layout starts again at full size, so a panel that grows gets its text back at full
    // size.
    qreal size = textSize;
    m_significanceLabel->setFont(vl::systemFont(size, QFont::Light));
    // Steps down one point from 16 and stops at 8 (16 × 0.5), even when the text still overflows;
    // the label then clips it.
    while (size > textSize * minimumScaleFactor && m_significanceLabel->heightForWidth(width()) > room) {
        size -= 1;
        m_significanceLabel->setFont(vl::systemFont(size, QFont::Light));
    }
    // A panel too short for the title gives the text zero height.
    m_significanceLabel->setGeometry(0, titleSize.height() + titleGap, width(), qMax(0, room));
}
