/*
 * Builds the word widget's card from one SimpleWordEntry: the word's title and reading on top, and
 * a date row with the weekday and its picture at the bottom. The small card adds the word's
 * meaning alone in a padded column, with the weekday meaning taken from significanceEN. The medium
 * card shows the word's meaning and significance as a subtitle, with the weekday meaning taken
 * from localizedSignificance. Without a word the title shows the LearnFirst text faintly and the
 * reading and meaning lines stay empty. The large family gets the base class's greeting.
 */
#include "VelmoranthWordEntryView.h"

#include "resizedImage.h"
#include "WidgetPicture.h"
#include "WidgetPictures.h"
#include "WidgetText.h"

#include <Strings.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A single blank on each side of the dot, narrower than the date card's separator.
const QString readingSeparator = QStringLiteral(" \u00B7 ");
const QString boldFace = QStringLiteral("HiraginoSans-W6");
const QString regularFace = QStringLiteral("HiraginoSans-W4");
// Used for the meaning and subtitle lines only.
const QString meaningFace = QStringLiteral("PingFangSC-Regular");
constexpr int padding = 17;
constexpr qreal readingOpacity = 0.6;
// Used for the title when there is no word.
constexpr qreal placeholderOpacity = 0.4;

// Pieces may mix kinds, so this overload can give per-piece fonts.
WidgetText* text(const QString& name, const QList<WidgetText::Piece>& content, const QString& face, qreal size,
                 qreal opacity, WidgetText::Sizing sizing) {
    auto* label = new WidgetText(content, face, size, opacity, sizing);
    label->setObjectName(name);
    return label;
}

// Plain text takes WidgetText's string constructor, so it has no per-piece formats and its sizing
// mode always applies.
WidgetText* text(const QString& name, const QString& content, const QString& face, qreal size, qreal opacity,
                 WidgetText::Sizing sizing) {
    auto* label = new WidgetText(content, face, size, opacity, sizing);
    label->setObjectName(name);
    return label;
}

// The word, or the request to learn some first in the interface language.
WidgetText* titleText(const SimpleWordEntry& entry) {
    // A single piece, so no per-piece format exists and the title shrinks to fit the width instead
    // of being cut off.
    const vl::TextKind kind = entry.word ? vl::TextKind::japanese : vl::TextKind::interface;
    return text(QStringLiteral("title"), {{VelmoranthWordEntryView::title(entry), kind}}, boldFace, 23,
                entry.word ? 1.0 : placeholderOpacity, WidgetText::Sizing::shrinking);
}

}  // namespace

VelmoranthWordEntryView::VelmoranthWordEntryView(const SimpleWordEntry& entry, WidgetFamily family, QWidget* parent)
    : WidgetEntryView(family, entry.calendar.weekdayData.romaji, parent) {
    switch (family) {
    case WidgetFamily::systemSmall: buildSmall(entry); break;
    case WidgetFamily::systemMedium: buildMedium(entry); break;
    case WidgetFamily::systemLarge: showGreeting(); break;
    }
}

QString VelmoranthWordEntryView::title(const SimpleWordEntry& entry) {
    if (!entry.word)
        return vl::Strings::text(QStringLiteral("LearnFirst"));
    // A word with neither kanji nor katakana gives an empty title, which still keeps a line's
    // height.
    return entry.word->kanji.value_or(entry.word->katakana.value_or(QString()));
}

QString VelmoranthWordEntryView::subtitle(const SimpleWordEntry& entry) {
    if (!entry.word)
        return {};
    // An absent significance leaves a trailing blank after the meaning.
    return entry.word->localizedMeaning() + QLatin1Char(' ') + entry.word->localizedSignificance().value_or(QString());
}

QString VelmoranthWordEntryView::readingLine(const SimpleWordEntry& entry) {
    if (!entry.word)
        return {};
    // Example: the hiragana, then " · ", then the romaji.
    if (entry.word->hiragana)
        return *entry.word->hiragana + readingSeparator + entry.word->romaji;
    return entry.word->romaji;
}

void VelmoranthWordEntryView::buildSmall(const SimpleWordEntry& entry) {
    auto* column = new QVBoxLayout(this);
    // Seventeen points of padding on every side of the card.
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(defaultSpacing);

    auto* words = new QVBoxLayout;
    words->setSpacing(5);
    words->addWidget(titleText(entry));
    // The reading wraps on the small card but shrinks on the medium one.
    words->addWidget(text(QStringLiteral("reading"), readingLine(entry), regularFace, 12, readingOpacity,
                          WidgetText::Sizing::wrapping));
    // Without a word this line is empty but still takes a line's height.
    words->addWidget(text(QStringLiteral("meaning"), entry.word ? entry.word->localizedMeaning() : QString(),
                          meaningFace, 12, readingOpacity, WidgetText::Sizing::wrapping));
    auto* top = new QHBoxLayout;
    top->setSpacing(defaultSpacing);
    // With stretch factor 1 the texts take the width, and the spacing after them keeps
    // defaultSpacing free at the right edge.
    top->addLayout(words, 1);
    top->addSpacing(defaultSpacing);
    column->addLayout(top);
    // The stretch pushes the date row to the bottom edge.
    column->addStretch();
    column->addLayout(dateRow(entry.calendar.weekdayData, false));
}

void VelmoranthWordEntryView::buildMedium(const SimpleWordEntry& entry) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(5);
    column->addWidget(titleText(entry));
    column->addWidget(text(QStringLiteral("reading"), readingLine(entry), regularFace, 12, readingOpacity,
                           WidgetText::Sizing::shrinking));
    column->addWidget(text(QStringLiteral("subtitle"), subtitle(entry), meaningFace, 12, readingOpacity,
                           WidgetText::Sizing::wrapping));
    column->addStretch();
    // Passing true makes the date row take the weekday meaning from localizedSignificance.
    column->addLayout(dateRow(entry.calendar.weekdayData, true));
}

// The weekday and its reading at the leading edge, its picture at the trailing one.
QHBoxLayout* VelmoranthWordEntryView::dateRow(const CalenderData& weekday, bool medium) {
    // The small card uses significanceEN and the medium card localizedSignificance; an absent
    // value becomes an empty string.
    const QString meaning = (medium ? weekday.localizedSignificance() : weekday.significanceEN).value_or(QString());
    auto* names = new QVBoxLayout;
    names->setSpacing(5);
    names->addWidget(text(QStringLiteral("weekday"), weekday.kanji, boldFace, 12, 1.0, WidgetText::Sizing::fixed), 0,
                     Qt::AlignLeft);
    // The weekday's meaning in the interface language, then its Japanese reading.
    const QList<WidgetText::Piece> reading =
        WidgetText::filled(QStringLiteral("%@ %@"), {{meaning, vl::TextKind::interface},
                                                     {weekday.hiragana, vl::TextKind::japanese}});
    // Nine-point fixed text: the meaning as an interface piece followed by the hiragana as a
    // Japanese piece.
    names->addWidget(text(QStringLiteral("weekdayReading"), reading, regularFace, 9, readingOpacity,
                          WidgetText::Sizing::fixed),
                     0, Qt::AlignLeft);

    auto* row = new QHBoxLayout;
    row->setSpacing(defaultSpacing);
    row->addLayout(names);
    row->addStretch();
    // The image is resized to 60 by 60 and fitted into a 28 by 28 frame with 8 points below it,
    // centred vertically against the two names.
    auto* picture = new WidgetPicture(resizedImage(WidgetPictures::weekday(weekday.romaji), 60, 60), {28, 28}, 8);
    picture->setObjectName(QStringLiteral("weekdayPicture"));
    row->addWidget(picture, 0, Qt::AlignVCenter);
    return row;
}
