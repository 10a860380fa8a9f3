/*
 * Builds a card for one month and day: two picture tiles carrying the names, and beside them a
 * grid of Japanese readings. The day and month lists are filtered from the shared calendar content
 * once, at construction. setPickedDate indexes those lists by the 1-based day and month and fills
 * every label from them. The constructor builds the layout, colours it, then picks today from the
 * clock, and changeEvent reapplies the theme colours whenever the appearance changes.
 */
#include "DateCell.h"

#include "Appearance.h"
#include "NumbersCellColors.h"

#include <ImageView.h>
#include <KanaBrain.h>
#include <LayerView.h>
#include <ScreenParts.h>
#include <SystemColors.h>
#include <SystemFont.h>
#include <VLStyle.h>
#include <makeWrappingLabel.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Shared by the tiles and the header frame, so their corners match.
constexpr int kCornerRadius = 15;
constexpr int kTileSide = 104;
constexpr int kTileMargin = 6;
constexpr qreal kTileNameSize = 21;

// Every text of the card is Japanese: the month's and the day's names and
// readings. The tiles name them in English where the interface is English,
// in Latin letters every face draws alike.
QLabel* makeLabel(qreal size, QFont::Weight weight, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = makeWrappingLabel(nullptr, size, weight);
    // The font is set after makeWrappingLabel, so the Japanese face at the same size and weight
    // replaces whatever font that call gave the label.
    label->setFont(vl::japaneseFont(size, weight));
    label->setAlignment(alignment);
    return label;
}

// A picture tile with a name centred on it.
vl::ImageView* makeTile(const char* image, QLabel* name) {
    auto* tile = new vl::ImageView;
    tile->setImage(vl::Image::named(image));
    tile->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    tile->layer().cornerRadius = kCornerRadius;
    tile->setFixedSize(kTileSide, kTileSide);
    // A layout on the tile itself lays the name over the image, centred and 6 in from each edge;
    // adding the label to it makes the tile its parent.
    auto* centre = new QHBoxLayout(tile);
    centre->setContentsMargins(kTileMargin, kTileMargin, kTileMargin, kTileMargin);
    centre->addWidget(name);
    return tile;
}

// A name on a tile keeps to one line: a long one takes a smaller font rather
// than being cut at the tile's edge.
void setTileName(QLabel* label, const QString& name) {
    // The width the name may take inside the tile's margins: 104 − 2 × 6 = 92.
    constexpr int room = kTileSide - 2 * kTileMargin;
    // The font is chosen before the text is set, so the label never lays out the full-size name.
    label->setFont(vl::fontFittingWidth(vl::japaneseFont(kTileNameSize, QFont::Bold), name, room));
    label->setText(name);
}

}  // namespace

// The day and month lists are filtered once here; in this code only setPickedDate reads them
// afterwards, by index.
DateCell::DateCell(QWidget* parent, const vl::Clock& clock)
    : QWidget(parent),
      m_daysInDatabase(CalenderData::ofType(KanaBrain::shared().calenderData(), CalenderData::dayOfMonth)),
      m_monthsInDatabase(CalenderData::ofType(KanaBrain::shared().calenderData(), CalenderData::month)),
      m_headerContainerView(new vl::LayerView),
      m_monthLabel(makeLabel(kTileNameSize, QFont::Bold, Qt::AlignCenter)),
      m_dayLabel(makeLabel(kTileNameSize, QFont::Bold, Qt::AlignCenter)),
      m_bodyContainerView(new QWidget),
      m_monthTraditionalNameLabel(makeLabel(21, QFont::Bold)),
      m_kanaLabel(makeLabel(15, QFont::Medium)),
      m_romajiLabel(makeLabel(14, QFont::Normal)),
      m_dayKanjiLabel(makeLabel(21, QFont::Bold)),
      m_dayKanaLabel(makeLabel(15, QFont::Medium)),
      m_dayRomajiLabel(makeLabel(14, QFont::Normal)) {
    // The tiles are made in the body, not the initializer list: the tile members are declared
    // before the labels, so in the list they would be built from label pointers not yet set.
    m_monthBackgroundImageView = makeTile("date_month_bg", m_monthLabel);
    m_dayBackgroundImageView = makeTile("date_day_bg", m_dayLabel);
    // The tile names keep fixed colours against their images; applyAppearance leaves them alone.
    setLabelTextColor(m_monthLabel, QColor(119, 45, 33));
    setLabelTextColor(m_dayLabel, VLStyle::cream());

    // Radius and width are set once here; the border colour follows the appearance in
    // applyAppearance.
    m_headerContainerView->layer().cornerRadius = kCornerRadius;
    m_headerContainerView->layer().borderWidth = 1;
    auto* tiles = new QHBoxLayout(m_headerContainerView);
    tiles->setContentsMargins(10, 10, 10, 10);
    tiles->setSpacing(10);
    tiles->addWidget(m_monthBackgroundImageView);
    tiles->addWidget(m_dayBackgroundImageView);

    auto* readings = new QGridLayout(m_bodyContainerView);
    readings->setContentsMargins(0, 0, 0, 0);
    readings->setHorizontalSpacing(20);
    readings->setVerticalSpacing(2);
    // Rows 0 and 4 stretch equally, so the three reading rows between them stay centred
    // vertically.
    readings->setRowStretch(0, 1);
    // Month readings fill column 0 and the day's fill column 1, row for row.
    readings->addWidget(m_monthTraditionalNameLabel, 1, 0);
    readings->addWidget(m_kanaLabel, 2, 0);
    readings->addWidget(m_romajiLabel, 3, 0);
    readings->addWidget(m_dayKanjiLabel, 1, 1);
    readings->addWidget(m_dayKanaLabel, 2, 1);
    readings->addWidget(m_dayRomajiLabel, 3, 1);
    readings->setRowStretch(4, 1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    // The tile strip keeps its natural width; stretch 1 gives the readings all the width left
    // over.
    row->addWidget(m_headerContainerView, 0, Qt::AlignVCenter);
    row->addWidget(m_bodyContainerView, 1);

    // Colours come first, then today's date from the clock, so an injected clock fixes the date
    // the card opens on.
    applyAppearance();
    const QDate today = clock.now().date();
    setPickedDate(QuickLookTime{today.month(), today.day()});
}

void DateCell::setPickedDate(std::optional<QuickLookTime> date) {
    // The content holds every day and month; a date outside them is no date.
    if (!date || date->day < 1 || date->day > m_daysInDatabase.size() || date->month < 1 ||
        date->month > m_monthsInDatabase.size())
        return;
    // Only a date that passed the checks is stored; a refused one leaves the stored date and every
    // label as they were.
    m_pickedDate = date;
    // Day and month are 1-based and the lists 0-based: 14 March reads day index 13 and month index
    // 2.
    const CalenderData& d = m_daysInDatabase.at(date->day - 1);
    const CalenderData& m = m_monthsInDatabase.at(date->month - 1);
    // The tiles take the localized names through setTileName, which shrinks a long one to fit.
    setTileName(m_dayLabel, d.localizedKanji());
    setTileName(m_monthLabel, m.localizedKanji());
    m_dayKanjiLabel->setText(d.kanji);
    m_dayKanaLabel->setText(d.hiragana);
    m_dayRomajiLabel->setText(d.romaji);
    // With a traditional name, the month line reads the kanji followed by that name in
    // parentheses, with no space between; without one, the kanji alone.
    m_monthTraditionalNameLabel->setText(m.traditional_name ? m.kanji + u'(' + *m.traditional_name + u')' : m.kanji);
    m_romajiLabel->setText(m.romaji);
    m_kanaLabel->setText(m.hiragana);
    // Screen readers hear the month line, a space, then the day's kanji.
    setAccessibleName(m_monthTraditionalNameLabel->text() + u' ' + d.kanji);
}

QSize DateCell::sizeHint() const {
    // Width comes from the layouts; the height is fixed at 180 to match the controller's row
    // height.
    return QSize(QWidget::sizeHint().width(), 180);
}

void DateCell::changeEvent(QEvent* event) {
    // The base handler runs first; only an appearance change recolours the card.
    QWidget::changeEvent(event);
    if (vl::Appearance::changedBy(event))
        applyAppearance();
}

void DateCell::applyAppearance() {
    m_headerContainerView->layer().borderColor = NumbersCellColors::border();
    // update() makes the new border colour show.
    m_headerContainerView->update();
    // The kanji lines take the primary label colour and the four reading lines the secondary one.
    for (QLabel* label : {m_monthTraditionalNameLabel, m_dayKanjiLabel})
        setLabelTextColor(label, vl::SystemColors::label());
    for (QLabel* label : {m_kanaLabel, m_dayKanaLabel, m_romajiLabel, m_dayRomajiLabel})
        setLabelTextColor(label, vl::SystemColors::secondaryLabel());
}
