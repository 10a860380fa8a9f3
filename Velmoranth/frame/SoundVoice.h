#pragma once

#include <QtGlobal>

// One play of a clip on one of the output's voices. The voice is reused by
// later plays; the serial tells this play from them.
struct SoundVoice {
    int channel = -1;
    quint64 serial = 0;

    bool isValid() const { return channel >= 0; }
};
