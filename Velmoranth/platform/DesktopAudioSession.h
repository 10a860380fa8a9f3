#pragma once

#include "AudioSession.h"

namespace vl {

class Console;

// The desktop mixes every program's sound itself, so the session only keeps
// and logs what the program asked for; no call fails here.
class DesktopAudioSession : public AudioSession {
public:
    explicit DesktopAudioSession(Console& console);

    std::optional<QString> setCategory(Category category, Mode mode, int options) override;
    std::optional<QString> setActive(bool active, int options) override;

    int options() const { return m_options; }
    bool isActive() const { return m_active; }

private:
    Console& m_console;
    int m_options = 0;
    bool m_active = false;
};

}  // namespace vl
