#pragma once

#include "Player.h"

#include <memory>

class SoundClipCache;
class SoundOutput;

namespace vl {
class Console;
class Module;
}

// The media stack (audio output and decoders) lives in a module of its own,
// loaded with the first sound played, so a start that plays none never maps
// it. Without the module every sound is silent, said once on the console.
class MediaModule {
public:
    static inline const char* const moduleName = "velmoranth_media";

    // The output made by `module`; null when the module cannot be loaded.
    static std::unique_ptr<SoundOutput> makeOutput(vl::Module& module, vl::Console& console);

    // The program's one output and clip cache, made on first use; null
    // output when the module is missing.
    static SoundOutput* output();
    static SoundClipCache* clipCache();
    // The sound player's default players: ClipPlayers over the shared output
    // and cache; they make nothing while there is no output.
    static PlayerKind playerKind();
};
