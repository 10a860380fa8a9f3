#pragma once

#include "SoundOutput.h"

#include <array>
#include <atomic>
#include <memory>

namespace vl {
class Console;
}

// The program's audio output over SDL's mixer: one device opened once, clips
// decoded into memory in the device's format, plays mixed on a fixed set of
// channels. Without a device (no sound server, no card) it decodes and plays
// nothing; that is logged once, when the output is made.
class MixerOutput : public SoundOutput {
public:
    static constexpr int channelCount = 32;

    explicit MixerOutput(vl::Console& console);
    ~MixerOutput() override;

    std::shared_ptr<SoundClip> decode(const QString& path, QString* error) override;
    SoundVoice play(const std::shared_ptr<SoundClip>& clip, int numberOfLoops) override;
    void stop(const SoundVoice& voice) override;
    bool isPlaying(const SoundVoice& voice) const override;
    bool hasStarted(const SoundVoice& voice) const override;

private:
    struct Channel {
        std::shared_ptr<SoundClip> clip;
        quint64 serial = 0;
        // The serial of the play the mixer has begun to send; written on the
        // audio thread.
        std::atomic<quint64> started{0};
    };
    int freeChannel();
    bool plays(const SoundVoice& voice) const;

    bool m_open = false;
    int m_bytesPerSecond = 0;
    quint64 m_serial = 0;
    std::array<Channel, channelCount> m_channels;
};

extern "C" Q_DECL_EXPORT SoundOutput* velmoranth_make_sound_output(vl::Console& console);
