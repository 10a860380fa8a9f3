/*
 * Builds the date widget's card from one SimpleEntry. The base class loads and paints the
 * weekday's ground, then the constructor picks a layout by family: the weekday alone over its
 * picture when small, three title-over-reading groups beside a larger picture when medium, and the
 * greeting otherwise. Every text is a fixed-size WidgetText given an object name. The month and
 * day titles follow the content language current when the view is made. A missing picture, or a
 * month row without a traditional name outside English, throws WidgetFailure out of the
 * constructor.
 */
#include "VelmoranthDateWidgetEntryView.h"

#include "resizedImage.h"
#include "WidgetFailure.h"
#include "WidgetPicture.h"
#include "WidgetPictures.h"
#include "WidgetText.h"

#include <ContentLanguage.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A blank, a middle dot and two blanks, shared by the month and day titles and by the joined
// readings.
const QString separator = QStringLiteral(" \u00B7  ");
const QString boldFace = QStringLiteral("HiraginoSans-W6");
const QString regularFace = QStringLiteral("HiraginoSans-W4");
// Readings and meanings are drawn at this opacity, while the titles above them are drawn fully
// opaque.
constexpr qreal readingOpacity = 0.6;

// A localizable text whose key is one "%@" per value joined by the separator.
QList<WidgetText::Piece> joined(const QList<WidgetText::Piece>& values) {
    // Example: three values give the key "%@" + separator + "%@" + separator + "%@", which
    // WidgetText::filled localizes and fills in order, each value keeping its own kind.
    QStringList placeholders;
    for (qsizetype i = 0; i < values.size(); ++i)
        placeholders << QStringLiteral("%@");
    return WidgetText::filled(placeholders.join(separator), values);
}

WidgetText* text(const QString& name, const QList<WidgetText::Piece>& content, const QString& face, qreal size,
                 qreal opacity = 1.0) {
    // Every text of this card keeps its ideal size; it has no parent until a layout takes it.
    auto* label = new WidgetText(content, face, size, opacity, WidgetText::Sizing::fixed);
    label->setObjectName(name);
    return label;
}

WidgetText* text(const QString& name, const QString& japanese, const QString& face, qreal size,
                 qreal opacity = 1.0) {
    // A single piece, always tagged Japanese, so the text is drawn in one font.
    return text(name, {{japanese, vl::TextKind::japanese}}, face, size, opacity);
}

// A title over its reading, as the medium card stacks each of its three groups.
QVBoxLayout* group(WidgetText* title, WidgetText* subtitle) {
    // The returned layout is meant to be added to another layout, which then owns it.
    auto* layout = new QVBoxLayout;
    layout->setSpacing(5);
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addWidget(subtitle, 0, Qt::AlignLeft);
    return layout;
}

}  // namespace

VelmoranthDateWidgetEntryView::VelmoranthDateWidgetEntryView(const SimpleEntry& entry, WidgetFamily family,
                                                             QWidget* parent)
    : WidgetEntryView(family, entry.calendar.weekdayData.romaji, parent) {
    // The switch has no default: a family with no layout of its own reaches showGreeting.
    switch (family) {
    case WidgetFamily::systemSmall: buildSmall(entry.calendar.weekdayData); break;
    case WidgetFamily::systemMedium: buildMedium(entry.calendar); break;
    case WidgetFamily::systemLarge: showGreeting(); break;
    }
}

QString VelmoranthDateWidgetEntryView::monthTitle(const CalenderCombile& calendar) {
    const CalenderData& month = calendar.monthData;
    // In English the kanji comes first, followed by localizedKanji. Otherwise localizedKanji comes
    // first, followed by traditional_name, which must be present there.
    if (ContentLanguage::current() == ContentLanguage::english)
        return month.kanji + separator + month.localizedKanji();
    // This throw leaves the constructor, so the whole medium card fails for that month.
    if (!month.traditional_name)
        throw WidgetFailure(QStringLiteral("the month row %1 has no traditional name").arg(month.id));
    return month.localizedKanji() + separator + *month.traditional_name;
}

QString VelmoranthDateWidgetEntryView::dayTitle(const CalenderCombile& calendar) {
    const CalenderData& day = calendar.dayData;
    if (ContentLanguage::current() == ContentLanguage::english)
        return day.kanji + separator + day.localizedKanji();
    return day.localizedKanji();
}

void VelmoranthDateWidgetEntryView::buildSmall(const CalenderData& weekday) {
    // Installed on the view itself. The stretches above and below centre the three texts and the
    // picture vertically.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    column->addStretch();
    // The weekday image is resized to 90 by 90 and drawn fitted into a 45 by 45 frame with 8
    // points left below it. A missing image throws here.
    auto* picture = new WidgetPicture(resizedImage(WidgetPictures::weekday(weekday.romaji), 90, 90), {45, 45}, 8);
    picture->setObjectName(QStringLiteral("weekdayPicture"));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("weekday"), weekday.kanji, boldFace, 20), 0, Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("weekdayReading"), weekday.hiragana, regularFace, 12, readingOpacity), 0,
                      Qt::AlignHCenter);
    // A weekday without a significance gets an empty interface text, which still takes a line's
    // height.
    column->addWidget(text(QStringLiteral("weekdayMeaning"),
                           {{weekday.localizedSignificance().value_or(QString()), vl::TextKind::interface}},
                           regularFace, 12, readingOpacity),
                      0, Qt::AlignHCenter);
    column->addStretch();
}

void VelmoranthDateWidgetEntryView::buildMedium(const CalenderCombile& calendar) {
    const CalenderData& weekday = calendar.weekdayData;
    const CalenderData& month = calendar.monthData;
    const CalenderData& day = calendar.dayData;

    // There is no right margin: the picture sits centred in the room right of the groups, between
    // two equal stretches.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(17, 17, 0, 17);
    row->setSpacing(0);

    auto* groups = new QVBoxLayout;
    // Apart from this spacing, the two stretches between the groups share the height left over.
    groups->setSpacing(defaultSpacing);
    groups->addLayout(
        group(text(QStringLiteral("weekday"), weekday.kanji, boldFace, 24),
              text(QStringLiteral("weekdayReading"),
                   joined({{weekday.localizedSignificance().value_or(QString()), vl::TextKind::interface},
                           {weekday.hiragana, vl::TextKind::japanese},
                           {weekday.romaji, vl::TextKind::japanese}}),
                   regularFace, 10, readingOpacity)));
    groups->addStretch();
    groups->addLayout(group(
        text(QStringLiteral("month"), monthTitle(calendar), boldFace, 12),
        text(QStringLiteral("monthReading"),
             joined({{month.hiragana, vl::TextKind::japanese}, {month.romaji, vl::TextKind::japanese}}), regularFace,
             10, readingOpacity)));
    groups->addStretch();
    groups->addLayout(
        group(text(QStringLiteral("day"), dayTitle(calendar), boldFace, 12),
              text(QStringLiteral("dayReading"),
                   joined({{day.hiragana, vl::TextKind::japanese}, {day.romaji, vl::TextKind::japanese}}),
                   regularFace, 10, readingOpacity)));
    row->addLayout(groups);

    // The image is resized to 130 by 130 and fitted into a 65 by 65 frame with no padding below.
    auto* picture = new WidgetPicture(resizedImage(WidgetPictures::weekday(weekday.romaji), 130, 130), {65, 65}, 0);
    picture->setObjectName(QStringLiteral("weekdayPicture"));
    row->addStretch(1);
    row->addWidget(picture, 0, Qt::AlignCenter);
    row->addStretch(1);
}
