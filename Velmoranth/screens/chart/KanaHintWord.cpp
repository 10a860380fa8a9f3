/*
 * Builds one hint column of three stacked labels with no outer margins. The origin line stays
 * hidden until descChanged finds text in it, so an empty line leaves no gap.
 */
#include "KanaHintWord.h"

#include "AttributedLabel.h"
#include "ScreenParts.h"
#include "SystemFont.h"
#include "VLStyle.h"

#include <QLabel>
#include <QVBoxLayout>

KanaHintWord::KanaHintWord(QWidget* parent)
    : QWidget(parent),
      m_typeLabel(makeLabel(this, 14, VLStyle::cream())),
      m_textLabel(makeLabel(this, 39, Qt::white, vl::TextKind::japanese)),
      m_descLabel(new vl::AttributedLabel(this)) {
    m_descLabel->setFont(vl::systemFont(14, QFont::Medium));
    m_descLabel->setTextColor(VLStyle::cream());
    m_descLabel->setAlignment(Qt::AlignHCenter);
    // Starts hidden because it holds no text yet. Call descChanged after each change to its text.
    m_descLabel->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(m_typeLabel);
    column->addWidget(m_textLabel);
    column->addWidget(m_descLabel);
}

void KanaHintWord::descChanged() {
    m_descLabel->setVisible(!m_descLabel->plainText().isEmpty());
}
