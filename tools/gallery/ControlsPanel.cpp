/*
 * Shows the shared controls on a fixed light ground, with a palette section that follows the
 * chosen theme. The constructor builds four titled sections through makeSection, each maker
 * returning a box and storing the widgets that applyTheme and showPressedCard later change.
 * applyTheme rebuilds the swatch grid from scratch and restyles the two buttons, so it can be
 * called for any theme in any order; showPressedCard alters only the middle card and the second
 * hint.
 */
#include "ControlsPanel.h"

#include "Fonts.h"
#include "ImageView.h"
#include "SystemFont.h"
#include "VLButton.h"
#include "VLHintButton.h"
#include "VLInteractiveCell.h"
#include "colorImage.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Fixed colours of this panel, independent of the theme: ground, main text, muted text and the
// colour of the card kana.
const QColor kGround(242, 242, 247);
const QColor kInk(28, 28, 30);
const QColor kMuted(110, 110, 118);
const QColor kLeaf(82, 125, 83);

// Makes a label whose text colour is set through the palette's WindowText role.
QLabel* label(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* result = new QLabel(text, parent);
    result->setFont(font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, color);
    result->setPalette(palette);
    return result;
}

// Uppercase hex, with the opacity added when the colour is not opaque: alpha 30 gives 30/255 ≈
// 0.118, so "#000000 · 12%".
QString hexOf(const QColor& color) {
    QString hex = color.name(QColor::HexRgb).toUpper();
    if (color.alpha() < 255)
        hex += QString(" · %1%").arg(qRound(color.alphaF() * 100));
    return hex;
}

}  // namespace

ControlsPanel::ControlsPanel(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 26, 32, 26);
    column->setSpacing(22);
    column->addWidget(makeSection("Hint buttons", makeHints()));
    column->addWidget(makeSection("Pressable cards", makeCards()));
    m_swatches = new QWidget(this);
    m_swatchGrid = new QGridLayout(m_swatches);
    m_swatchGrid->setContentsMargins(0, 0, 0, 0);
    m_swatchGrid->setHorizontalSpacing(18);
    m_swatchGrid->setVerticalSpacing(12);
    auto* palette = makeSection("Theme palette", m_swatches);
    // makeSection names its heading "sectionTitle", which is how the palette heading is found
    // here.
    m_paletteTitle = palette->findChild<QLabel*>("sectionTitle");
    column->addWidget(palette);
    column->addWidget(makeSection("Buttons", makeButtons()));
    column->addStretch(1);
}

QWidget* ControlsPanel::makeSection(const QString& title, QWidget* content) {
    auto* section = new QWidget(this);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    QLabel* heading = label(title.toUpper(), vl::systemFont(12, QFont::DemiBold), kMuted, section);
    heading->setObjectName("sectionTitle");
    column->addWidget(heading);
    // The content is moved under the section even when it was created with another parent.
    content->setParent(section);
    column->addWidget(content);
    return section;
}

QWidget* ControlsPanel::makeHints() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const QList<QPair<QString, QString>> hints{{"Practise writing this kana", "pen"},
                                               {"Hear it spoken", "green-speaker"}};
    // The first hint is kept as m_hint and the second as m_hintPressed, the one showPressedCard
    // shades.
    for (const auto& [text, icon] : hints) {
        auto* hint = new VLHintButton(box);
        hint->label()->setText(text);
        hint->imageView()->setImage(vl::Image::named(icon));
        hint->setBackgroundColor(Qt::white);
        hint->layer().cornerRadius = 12;
        hint->setFixedHeight(50);
        column->addWidget(hint);
        (m_hint ? m_hintPressed : m_hint) = hint;
    }
    return box;
}

QWidget* ControlsPanel::makeCards() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    // Each card is kana, title and caption, read below as card[0], card[1] and card[2].
    const QList<QStringList> cards{{QString::fromUtf8("か"), "Row ka", "5 kana · learned"},
                                   {QString::fromUtf8("さ"), "Row sa", "5 kana · next"},
                                   {QString::fromUtf8("た"), "Row ta", "5 kana"}};
    for (const QStringList& card : cards) {
        auto* cell = new VLInteractiveCell(box);
        cell->layer().backgroundColor = Qt::white;
        cell->layer().cornerRadius = 16;
        cell->setMinimumHeight(132);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(16, 14, 16, 14);
        column->setSpacing(2);
        QFont kana = vl::Fonts::font("HiraginoSans-W6", 40);
        kana.setPixelSize(40);
        column->addWidget(label(card[0], kana, kLeaf, cell));
        column->addStretch(1);
        column->addWidget(label(card[1], vl::systemFont(16, QFont::DemiBold), kInk, cell));
        column->addWidget(label(card[2], vl::systemFont(13), kMuted, cell));
        row->addWidget(cell);
        m_cards << cell;
    }
    return box;
}

QWidget* ControlsPanel::makeButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    m_outlined = new VLButton("Review later", box);
    m_filled = new VLButton("Start lesson", box);
    // Both buttons get stretch 1, so they share the row evenly.
    for (VLButton* button : {m_outlined, m_filled}) {
        button->setFixedHeight(52);
        row->addWidget(button, 1);
    }
    return box;
}

void ControlsPanel::applyTheme(VLStyle style) {
    // The previous theme's swatches are deleted, widgets and layout items both, so repeated calls
    // do not stack them.
    while (QLayoutItem* item = m_swatchGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const VLStylePalette palette = style.palette();
    const QList<QPair<QString, QColor>> colours{
        {"text", palette.textColor},       {"secondary", palette.secondaryColor},
        {"subtle", palette.subtleColor},   {"accent", palette.accentColor},
        {"accent text", palette.accentTextColor}, {"border", palette.borderColor},
        {"panel", palette.panelColor},     {"icon tint", palette.iconTintColor}};
    for (int i = 0; i < colours.size(); ++i) {
        auto* swatch = new QWidget(m_swatches);
        auto* row = new QHBoxLayout(swatch);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto* chip = new vl::ImageView(swatch);
        chip->setFixedSize(34, 34);
        chip->layer().cornerRadius = 9;
        // Chips sit on a checker of the ground so translucent colours read as such.
        chip->layer().backgroundColor = QColor(214, 214, 220);
        chip->layer().borderColor = QColor(0, 0, 0, 30);
        chip->layer().borderWidth = 1;
        chip->setImage(colorImage(colours[i].second, QSizeF(34, 34)));
        row->addWidget(chip);
        auto* names = new QVBoxLayout();
        names->setSpacing(0);
        names->addWidget(label(colours[i].first, vl::systemFont(14, QFont::Medium), kInk, swatch));
        names->addWidget(label(hexOf(colours[i].second), vl::systemFont(12), kMuted, swatch));
        row->addLayout(names, 1);
        // Four swatches per row: the eight colours fill two rows, and i = 5 lands in row 1, column
        // 1.
        m_swatchGrid->addWidget(swatch, i / 4, i % 4);
    }
    // The theme's deep colour, or its accent where that colour is too light to carry white text.
    const bool deep = palette.accentTextColor.lightness() < 170;
    // Either way the title is white; e.g. an accent text colour with lightness 200 fails the test,
    // so the accent colour fills the button instead.
    m_filled->applyStyle(true, deep ? palette.accentTextColor : palette.accentColor);
    m_filled->setTitleColor(Qt::white);
    m_outlined->applyStyle(false, kInk);
    m_outlined->setTitleColor(kInk);
}

void ControlsPanel::showPressedCard() {
    // The size check keeps index 1 valid when the card list is shorter than two.
    if (m_cards.size() > 1)
        m_cards[1]->setTransformScale(0.9);
    if (m_hintPressed)
        m_hintPressed->setBackgroundColor(QColor(237, 237, 237));
}

void ControlsPanel::paintEvent(QPaintEvent*) {
    // The ground is painted on every paint, whatever theme is shown.
    QPainter(this).fillRect(rect(), kGround);
}
