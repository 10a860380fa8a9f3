#pragma once

#include <QtGlobal>

// One sound file decoded into memory in the output's own format, ready to
// play at once. Dropping the last reference gives the memory back.
class SoundClip {
public:
    virtual ~SoundClip() = default;
    // Seconds of sound.
    virtual double duration() const = 0;
    // Bytes of decoded audio held.
    virtual qint64 byteSize() const = 0;
};
