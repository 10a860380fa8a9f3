/*
 * Describes the date widget to the host. Its provider ignores the random source, its view casts
 * each entry to SimpleEntry with entryOfType, and the gallery offers small and medium.
 */
#include "VelmoranthDateWidget.h"

#include "entryOfType.h"
#include "Provider.h"
#include "VelmoranthDateWidgetEntryView.h"

#include <Strings.h>

StaticConfiguration VelmoranthDateWidget::body() const {
    return {kind,
            [](const vl::Clock& clock, vl::RandomSource&) { return std::make_unique<Provider>(clock); },
            [](const TimelineEntry& entry, WidgetFamily family) -> QWidget* {
                return new VelmoranthDateWidgetEntryView(entryOfType<SimpleEntry>(entry), family);
            },
            vl::Strings::text(QStringLiteral("Velmoranth")),
            vl::Strings::text(QStringLiteral("WordDateWidget")),
            {WidgetFamily::systemSmall, WidgetFamily::systemMedium}};
}
