/*
 * Implements the shared desktop audio session. setCategory only stores the options, and each
 * activation probes for an output and logs it together with those stored options.
 */
#include "DesktopAudioSession.h"

#include "AudioOutputProbe.h"
#include "Console.h"

namespace vl {

AudioSession& AudioSession::shared() {
    static DesktopAudioSession session(Console::standard(), [] { return AudioOutputProbe::find(); });
    return session;
}

DesktopAudioSession::DesktopAudioSession(Console& console, FindOutput findOutput)
    : m_console(console), m_findOutput(std::move(findOutput)) {}

std::optional<QString> DesktopAudioSession::setCategory(Category, Mode, int options) {
    m_options = options;
    return std::nullopt;
}

std::optional<QString> DesktopAudioSession::setActive(bool active, int) {
    // Turning the session off never probes and cannot fail.
    if (!active) {
        m_active = false;
        return std::nullopt;
    }
    const std::optional<QString> output = m_findOutput();
    // A failed activation leaves the active flag as it was.
    if (!output)
        return noOutputError;
    m_active = true;
    m_console.log(QStringLiteral("Audio session active: %1, options %2").arg(*output).arg(m_options));
    return std::nullopt;
}

}  // namespace vl
