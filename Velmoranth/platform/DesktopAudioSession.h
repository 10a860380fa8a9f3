#pragma once

#include "AudioSession.h"

#include <functional>

namespace vl {

class Console;

// The desktop mixes every program's sound itself, so the session keeps what
// the program asked for and, on activation, says whether there is anywhere
// for sound to go: no sound server and no card is an error (the program
// carries on silently). The output itself opens with the first sound.
class DesktopAudioSession : public AudioSession {
public:
    using FindOutput = std::function<std::optional<QString>()>;

    explicit DesktopAudioSession(Console& console, FindOutput findOutput);

    std::optional<QString> setCategory(Category category, Mode mode, int options) override;
    std::optional<QString> setActive(bool active, int options) override;

    int options() const { return m_options; }
    bool isActive() const { return m_active; }

    static inline const QString noOutputError =
        QStringLiteral("No audio output (no sound server, no sound card): sounds stay silent");

private:
    Console& m_console;
    FindOutput m_findOutput;
    int m_options = 0;
    bool m_active = false;
};

}  // namespace vl
