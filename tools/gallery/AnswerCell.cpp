/*
 * Draws one answer option, kana over romaji, as a pressable cell whose colours come from the theme
 * and the option's state. The constructor fixes layout and fonts once; applyTheme can be called
 * again for any style and state.
 */
#include "AnswerCell.h"

#include "Fonts.h"
#include "SystemFont.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

AnswerCell::AnswerCell(const QString& kana, const QString& romaji, QWidget* parent)
    : VLInteractiveCell(parent), m_kana(new QLabel(kana, this)), m_romaji(new QLabel(romaji, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 14, 12, 12);
    column->setSpacing(2);
    // The pixel size of 30 replaces the size the font is made with.
    QFont kanaFont = vl::Fonts::font("HiraginoSans-W6", 26);
    kanaFont.setPixelSize(30);
    m_kana->setFont(kanaFont);
    m_kana->setAlignment(Qt::AlignCenter);
    m_romaji->setFont(vl::systemFont(14, QFont::Medium));
    m_romaji->setAlignment(Qt::AlignCenter);
    column->addWidget(m_kana);
    column->addWidget(m_romaji);
    setMinimumHeight(96);
    layer().cornerRadius = 16;
}

void AnswerCell::applyTheme(VLStyle style, State state) {
    const VLStylePalette palette = style.palette();
    // Border and background are reset first so a state's look does not carry over from the state
    // applied before it.
    layer().borderWidth = 0;
    layer().backgroundColor.reset();
    QColor text = palette.textColor;
    switch (state) {
    case State::idle:
        layer().borderColor = palette.borderColor;
        layer().borderWidth = 1.5;
        break;
    // Selected and right share the accent look.
    case State::selected:
    case State::right:
        layer().backgroundColor = palette.accentColor;
        text = palette.accentTextColor;
        break;
    case State::wrong:
        layer().backgroundColor = VLStyle::accentRed();
        text = Qt::white;
        break;
    }
    setTextColor(m_kana, text);
    // The romaji keeps the state's text colour at three quarters opacity, so it reads as secondary
    // to the kana.
    QColor secondary = text;
    secondary.setAlphaF(0.75f);
    setTextColor(m_romaji, secondary);
    update();
}
