/*
 * Looks for a sound output in a fixed order: environment variables, then sound server sockets
 * under the runtime folder, then the kernel's card list. It returns the first one found, so an
 * earlier check hides any later output.
 */
#include "AudioOutputProbe.h"

#include <QFile>
#include <QFileInfo>

namespace vl {

std::optional<QString> AudioOutputProbe::find() {
    // Reads the real environment; the overload lets tests pass their own folders and variables.
    return find(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/proc/asound/cards"),
                [](const char* name) { return qgetenv(name); });
}

std::optional<QString> AudioOutputProbe::find(const QString& runtimeDir, const QString& cardList,
                                              const std::function<QByteArray(const char*)>& variable) {
    // A driver named here wins even when a server socket exists.
    if (const QByteArray driver = variable("SDL_AUDIODRIVER"); !driver.isEmpty())
        return QStringLiteral("audio driver %1").arg(QString::fromLocal8Bit(driver));
    if (!variable("PULSE_SERVER").isEmpty())
        return QStringLiteral("PulseAudio server");
    // An empty runtime folder skips both socket checks, so no path from the root is tried.
    if (!runtimeDir.isEmpty()) {
        if (QFileInfo::exists(runtimeDir + "/pulse/native"))
            return QStringLiteral("PulseAudio server");
        if (QFileInfo::exists(runtimeDir + "/pipewire-0"))
            return QStringLiteral("PipeWire server");
    }
    QFile cards(cardList);
    // The kernel lists each card on a numbered line, or says it has none.
    if (cards.open(QIODevice::ReadOnly)) {
        const QByteArray list = cards.readAll().trimmed();
        // An unreadable or empty list, or one that starts with '-', counts as no card.
        if (!list.isEmpty() && !list.startsWith('-'))
            return QStringLiteral("sound card");
    }
    return std::nullopt;
}

}  // namespace vl
