/*
 * Loads the media module once through a function-local static, asks it for a sound output through
 * a named entry point, and builds the clip cache over that output. ClipPlayers made through
 * playerKind() share both.
 */
#include "MediaModule.h"

#include "ClipPlayer.h"
#include "SoundClipCache.h"
#include "SoundOutput.h"

#include "Console.h"
#include "Module.h"

namespace {

struct Shared {
    vl::Module module{MediaModule::moduleName, vl::Console::standard()};
    std::unique_ptr<SoundOutput> output = MediaModule::makeOutput(module, vl::Console::standard());
    // No output means no cache, so clipCache() is null exactly when output() is null.
    std::unique_ptr<SoundClipCache> cache = output ? std::make_unique<SoundClipCache>(*output) : nullptr;
};

Shared& shared() {
    static Shared media;
    return media;
}

}  // namespace

std::unique_ptr<SoundOutput> MediaModule::makeOutput(vl::Module& module, vl::Console& console) {
    using Make = SoundOutput* (*)(vl::Console& console);
    const auto make = module.function<Make>("velmoranth_make_sound_output");
    // A missing entry point gives a null output rather than a failure.
    return std::unique_ptr<SoundOutput>(make ? make(console) : nullptr);
}

SoundOutput* MediaModule::output() {
    return shared().output.get();
}

SoundClipCache* MediaModule::clipCache() {
    return shared().cache.get();
}

PlayerKind MediaModule::playerKind() {
    return [](const QUrl& url) -> std::unique_ptr<Player> {
        SoundOutput* out = output();
        // output() is looked up at each call, so the first player requested is what loads the
        // module; with no output the cache is never touched.
        return out ? ClipPlayer::create(url, *out, *clipCache()) : nullptr;
    };
}
