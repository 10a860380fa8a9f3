#include "DesktopAudioSession.h"

#include "Console.h"

namespace vl {

AudioSession& AudioSession::shared() {
    static DesktopAudioSession session(Console::standard());
    return session;
}

DesktopAudioSession::DesktopAudioSession(Console& console) : m_console(console) {}

std::optional<QString> DesktopAudioSession::setCategory(Category, Mode, int options) {
    m_options = options;
    m_console.log(QString("Audio session: playback, default mode, options %1").arg(options));
    return std::nullopt;
}

std::optional<QString> DesktopAudioSession::setActive(bool active, int) {
    m_active = active;
    m_console.log(active ? "Audio session active" : "Audio session inactive");
    return std::nullopt;
}

}  // namespace vl
