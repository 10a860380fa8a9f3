/*
 * Lists the bundle's configurations, building them anew on every call. widget searches that fresh
 * list for the first matching kind and moves it out.
 */
#include "VelmoranthWidgets.h"

#include "VelmoranthDateWidget.h"
#include "VelmoranthWord.h"

QList<StaticConfiguration> VelmoranthWidgets::body() {
    return {VelmoranthDateWidget().body(), VelmoranthWord().body()};
}

std::optional<StaticConfiguration> VelmoranthWidgets::widget(const QString& kind) {
    for (StaticConfiguration& configuration : body()) {
        if (configuration.kind == kind)
            return std::move(configuration);
    }
    return std::nullopt;
}
