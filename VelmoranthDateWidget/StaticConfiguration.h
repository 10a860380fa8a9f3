#pragma once

#include "TimelineProvider.h"
#include "WidgetFamily.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace vl {
class Clock;
class RandomSource;
}  // namespace vl

// One widget of the bundle as the host sees it: its kind, how to make its
// provider and the view of an entry, and what the gallery lists.
struct StaticConfiguration {
    using ProviderMaker = std::function<std::unique_ptr<TimelineProvider>(const vl::Clock&, vl::RandomSource&)>;
    // The view of an entry of this widget's provider; throws WidgetFailure
    // when a picture it needs is missing.
    using ContentMaker = std::function<QWidget*(const TimelineEntry&, WidgetFamily)>;

    QString kind;
    ProviderMaker provider;
    ContentMaker content;
    QString configurationDisplayName;
    QString description;
    QList<WidgetFamily> supportedFamilies;
};
