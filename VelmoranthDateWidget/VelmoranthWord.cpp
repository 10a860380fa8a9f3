/*
 * Describes the word widget to the host. Its provider is a WordProvider built from the host's
 * clock and random source, its view casts each entry to SimpleWordEntry with entryOfType, and the
 * gallery offers small and medium.
 */
#include "VelmoranthWord.h"

#include "entryOfType.h"
#include "VelmoranthWordEntryView.h"
#include "WordProvider.h"

#include <Strings.h>

StaticConfiguration VelmoranthWord::body() const {
    return {
        kind,
        [](const vl::Clock& clock, vl::RandomSource& random) { return std::make_unique<WordProvider>(clock, random); },
        [](const TimelineEntry& entry, WidgetFamily family) -> QWidget* {
            return new VelmoranthWordEntryView(entryOfType<SimpleWordEntry>(entry), family);
        },
        vl::Strings::text(QStringLiteral("Velmoranth")),
        vl::Strings::text(QStringLiteral("WordAndDateWidget")),
        {WidgetFamily::systemSmall, WidgetFamily::systemMedium}};
}
