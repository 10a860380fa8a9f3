/*
 * Implements the command-line picture mode. isAsked scans the raw arguments before any other
 * parsing. run checks the kind, family and time, and asks the widget's provider for a timeline on
 * a clock fixed at that time. It then saves the card of the first entry as a PNG. Any fault in the
 * command line returns 2 after printing the usage line; a failing provider or card, or an
 * unwritable file, returns 1.
 */
#include "RenderCommand.h"

#include "WidgetCard.h"

#include <Clock.h>
#include <Console.h>
#include <RandomSource.h>
#include <VelmoranthWidgets.h>

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstring>
#include <exception>

namespace {

const char* const renderFlag = "--render";

}  // namespace

bool RenderCommand::isAsked(int argc, char** argv) {
    // The scan starts at 1 to skip the program name and needs an exact match, so a form such as
    // --render=x does not count.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], renderFlag) == 0)
            return true;
    }
    return false;
}

int RenderCommand::run(const QStringList& arguments, vl::Console& console) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("render"), QStringLiteral("Draw one entry of a widget into a picture.")});
    parser.addOption({QStringLiteral("at"), QStringLiteral("The moment, ISO 8601 (local time unless it says)."),
                      QStringLiteral("time")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("The PNG file to write."), QStringLiteral("file")});
    parser.addPositionalArgument(QStringLiteral("kind"), QStringLiteral("VelmoranthDateWidget or com.velmoranth.word"));
    parser.addPositionalArgument(QStringLiteral("family"), QStringLiteral("small or medium"));
    // Every argument problem passes through here, so every one of them prints the same usage line
    // and returns 2.
    const auto usage = [&](const QString& problem) {
        console.log(problem +
                    QStringLiteral("\nusage: velmoranth-widgets --render KIND FAMILY --at ISO-TIME --out FILE.png"));
        return 2;
    };
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    // The parser only checks which options are known; the count of positionals and the presence of
    // --at and --out are checked here.
    if (positional.size() != 2 || !parser.isSet(QStringLiteral("at")) || !parser.isSet(QStringLiteral("out")))
        return usage(QStringLiteral("a kind, a family, --at and --out are needed"));

    const std::optional<StaticConfiguration> widget = VelmoranthWidgets::widget(positional[0]);
    if (!widget)
        return usage(QStringLiteral("no widget of kind %1").arg(positional[0]));
    const std::optional<WidgetFamily> family = widgetFamilyNamed(positional[1]);
    // The family must be a known name and also one of the families this widget supports.
    if (!family || !widget->supportedFamilies.contains(*family))
        return usage(QStringLiteral("%1 comes in no family %2").arg(positional[0], positional[1]));
    const QDateTime at = QDateTime::fromString(parser.value(QStringLiteral("at")), Qt::ISODateWithMs);
    if (!at.isValid())
        return usage(QStringLiteral("%1 is not an ISO 8601 time").arg(parser.value(QStringLiteral("at"))));

    // The provider reads the time from this fixed clock, so the timeline it builds starts from the
    // moment given on the command line.
    const vl::ManualClock clock(at);
    try {
        TimelineEntryPointer entry;
        // Only the first entry of the timeline is drawn; if the completion has not run by the time
        // getTimeline returns, entry is still null and the command reports an empty timeline.
        widget->provider(clock, vl::RandomSource::system())->getTimeline([&](const Timeline& timeline) {
            if (!timeline.entries.isEmpty())
                entry = timeline.entries.first();
        });
        if (!entry)
            throw std::runtime_error("the timeline holds no entry");
        const QImage picture = WidgetCard::render(*widget, *entry, *family, qGuiApp->devicePixelRatio());
        const QString out = parser.value(QStringLiteral("out"));
        if (!picture.save(out, "PNG")) {
            console.log(QStringLiteral("cannot write %1").arg(out));
            return 1;
        }
    } catch (const std::exception& failure) {
        console.log(QStringLiteral("widget %1 cannot draw its entry: %2").arg(widget->kind, failure.what()));
        return 1;
    }
    return 0;
}
