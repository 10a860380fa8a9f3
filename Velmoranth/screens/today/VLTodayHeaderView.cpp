/*
 * Builds the Today header from three fixed strings: the large kanji on the left and, beside it,
 * its reading over a line about the cards. Colours are set at construction and again whenever the
 * appearance changes.
 */
#include "VLTodayHeaderView.h"

#include <Appearance.h>
#include <ScreenParts.h>
#include <Strings.h>
#include <SystemColors.h>
#include <SystemFont.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* makeLine(QWidget* parent, const QString& key, const QFont& font) {
    // The text is looked up once here; nothing later refreshes it.
    auto* label = new QLabel(vl::Strings::text(key), parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

VLTodayHeaderView::VLTodayHeaderView(QWidget* parent)
    : QWidget(parent),
      m_firstLineLabel(makeLine(this, "text.today_reading", vl::japaneseFont(12, QFont::Medium))),
      m_todayHintLabel(makeLine(this, "text.today_kanji", vl::japaneseFont(30, QFont::Bold))),
      m_secondLineLabel(makeLine(this, "text.today_lessons", vl::systemFont(15, QFont::DemiBold))) {
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(m_firstLineLabel);
    lines->addWidget(m_secondLineLabel);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    row->addWidget(m_todayHintLabel, 0, Qt::AlignVCenter);
    // The text column takes the spare width (stretch 1), while the kanji keeps its own width.
    row->addLayout(lines, 1);
    row->setAlignment(lines, Qt::AlignVCenter);
    applyAppearance();
}

QSize VLTodayHeaderView::sizeHint() const {
    // The height is fixed at 45 whatever the fonts need.
    return QSize(QWidget::sizeHint().width(), preferredHeight);
}

void VLTodayHeaderView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (vl::Appearance::changedBy(event))
        applyAppearance();
}

void VLTodayHeaderView::applyAppearance() {
    // Only the reading is dimmed; the kanji and the lesson line use the primary label colour.
    setLabelTextColor(m_firstLineLabel, vl::SystemColors::secondaryLabel());
    setLabelTextColor(m_todayHintLabel, vl::SystemColors::label());
    setLabelTextColor(m_secondLineLabel, vl::SystemColors::label());
}
