#pragma once

#include "SoundClip.h"
#include "SoundVoice.h"

#include <QString>

#include <memory>

// The one audio output every sound of the program goes through: files are
// decoded into memory once, and every play mixes a clip on one of a fixed
// number of voices. The media module makes the real one; tests use a fake.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // The file decoded into the output's format; null, with `error` set, when
    // it cannot be decoded or there is no output to decode for.
    virtual std::shared_ptr<SoundClip> decode(const QString& path, QString* error) = 0;
    // Starts `clip` on a free voice; 0 loops plays once, n plays n + 1 times,
    // a negative count loops until stopped. An invalid voice when every voice
    // is busy or there is no output. The output keeps the clip while it plays.
    virtual SoundVoice play(const std::shared_ptr<SoundClip>& clip, int numberOfLoops) = 0;
    // Stops that play; nothing when the voice has moved on to another.
    virtual void stop(const SoundVoice& voice) = 0;
    // Whether that play is still going.
    virtual bool isPlaying(const SoundVoice& voice) const = 0;
    // Whether the output has begun sending that play's audio to the device.
    virtual bool hasStarted(const SoundVoice& voice) const = 0;
};
