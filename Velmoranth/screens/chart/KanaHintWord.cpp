#include "KanaHintWord.h"

#include "AttributedLabel.h"
#include "SystemFont.h"
#include "VLStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* makeLabel(qreal size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(vl::systemFont(size, QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

KanaHintWord::KanaHintWord(QWidget* parent)
    : QWidget(parent),
      m_typeLabel(makeLabel(14, VLStyle::cream(), this)),
      m_textLabel(makeLabel(39, Qt::white, this)),
      m_descLabel(new vl::AttributedLabel(this)) {
    m_descLabel->setFont(vl::systemFont(14, QFont::Medium));
    m_descLabel->setTextColor(VLStyle::cream());
    m_descLabel->setAlignment(Qt::AlignHCenter);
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
