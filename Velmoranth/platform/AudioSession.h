#pragma once

#include <QString>

#include <optional>

namespace vl {

// How the program's sounds share the audio output with other programs.
// Each call gives an error description when it fails.
class AudioSession {
public:
    enum Category { playback };
    enum Mode { defaultMode };
    enum Option { mixWithOthers = 1, allowBluetooth = 4, defaultToSpeaker = 8, allowBluetoothA2DP = 32 };

    virtual ~AudioSession() = default;
    virtual std::optional<QString> setCategory(Category category, Mode mode, int options) = 0;
    virtual std::optional<QString> setActive(bool active, int options) = 0;

    // The process's session.
    static AudioSession& shared();
};

}  // namespace vl
