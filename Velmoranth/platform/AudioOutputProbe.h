#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vl {

// Finds, without opening anything, where the program's sound would go: a
// sound server's socket, or a sound card. The output itself opens with the
// first sound, so a start never pays for the media stack.
class AudioOutputProbe {
public:
    // What was found ("PulseAudio server", "sound card"), or none.
    static std::optional<QString> find();
    // The same, looking under `runtimeDir` (the user's runtime folder) and
    // `cardList` (the kernel's list of sound cards) with `environment` read
    // through `variable`.
    static std::optional<QString> find(const QString& runtimeDir, const QString& cardList,
                                       const std::function<QByteArray(const char*)>& variable);
};

}  // namespace vl
