/*
 * Opens one SDL_mixer device, decodes files whole into chunks, and plays each on the first idle
 * channel of a fixed set. Each play gets a fresh serial, and a voice is its channel plus that
 * serial, so a voice stops matching once its channel is reused. An effect callback on the audio
 * thread copies the serial into the channel's started flag as the mixer processes that play. If
 * the device fails to open, decode and play return nothing.
 */
#include "MixerOutput.h"

#include "Console.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Short buffers: a play starts within a few milliseconds of being asked for.
constexpr int frequency = 44100;
// 256 frames at 44100 Hz is about 5.8 ms per buffer.
constexpr int bufferFrames = 256;

class MixerClip : public SoundClip {
public:
    MixerClip(Mix_Chunk* chunk, int bytesPerSecond) : m_chunk(chunk), m_bytesPerSecond(bytesPerSecond) {}
    ~MixerClip() override { Mix_FreeChunk(m_chunk); }
    // Bytes divided by bytes per second: 176400 bytes at 44100 Hz, stereo, 16-bit is one second.
    double duration() const override { return double(m_chunk->alen) / m_bytesPerSecond; }
    qint64 byteSize() const override { return m_chunk->alen; }
    Mix_Chunk* chunk() const { return m_chunk; }

private:
    Mix_Chunk* m_chunk;
    int m_bytesPerSecond;
};

QString sdlError() {
    return QString::fromUtf8(SDL_GetError());
}

// Runs on the audio thread each time the mixer sends a piece of the channel's play.
void markStarted(int, void*, int, void* started) {
    // The pair holds the channel's started flag and this play's serial.
    auto* flag = static_cast<std::pair<std::atomic<quint64>*, quint64>*>(started);
    flag->first->store(flag->second, std::memory_order_relaxed);
}

// The mixer calls this when the effect is unregistered or its play ends; it frees the pair made in
// play.
void forgetMark(int, void* started) {
    delete static_cast<std::pair<std::atomic<quint64>*, quint64>*>(started);
}

}  // namespace

MixerOutput::MixerOutput(vl::Console& console) {
    // SDL would otherwise turn SIGINT and SIGTERM into a quit event of its
    // own, which nothing here reads: the program ends them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        console.log("Audio output unavailable, sounds stay silent: " + sdlError());
        return;
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, bufferFrames) != 0) {
        console.log("Audio output unavailable, sounds stay silent: " + sdlError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(channelCount);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // The spec is queried, not assumed, since the device may differ from what was asked for: 44100
    // Hz × 2 channels × 2 bytes gives 176400.
    m_bytesPerSecond = rate * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    m_open = m_bytesPerSecond > 0;
    console.log(QString("Audio output: %1, %2 Hz, %3 channels")
                    .arg(QString::fromUtf8(SDL_GetCurrentAudioDriver()))
                    .arg(rate)
                    .arg(channels));
}

MixerOutput::~MixerOutput() {
    if (!m_open)
        return;
    // Every channel is halted before the clips go, so no chunk is freed while a channel still
    // plays it.
    Mix_HaltChannel(-1);
    for (Channel& channel : m_channels)
        channel.clip.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundClip> MixerOutput::decode(const QString& path, QString* error) {
    if (!m_open) {
        *error = QStringLiteral("no audio output");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.toUtf8().constData());
    if (!chunk) {
        *error = sdlError();
        return nullptr;
    }
    return std::make_shared<MixerClip>(chunk, m_bytesPerSecond);
}

// A channel whose play has ended also lets go of its clip here, so a clip
// dropped from the cache meanwhile is freed.
int MixerOutput::freeChannel() {
    int found = -1;
    // Returns the lowest idle channel, or -1 when all are busy.
    for (int i = 0; i < channelCount; ++i) {
        if (Mix_Playing(i))
            continue;
        m_channels[size_t(i)].clip.reset();
        if (found < 0)
            found = i;
    }
    return found;
}

SoundVoice MixerOutput::play(const std::shared_ptr<SoundClip>& clip, int numberOfLoops) {
    auto* mixerClip = dynamic_cast<MixerClip*>(clip.get());
    const int index = m_open && mixerClip ? freeChannel() : -1;
    if (index < 0)
        return {};
    Channel& channel = m_channels[size_t(index)];
    channel.clip = clip;
    // Each play gets a new serial, so voices from earlier plays on this channel stop matching.
    channel.serial = ++m_serial;
    // Dropping the previous play's effect frees its pair before the new one is registered.
    Mix_UnregisterAllEffects(index);
    Mix_RegisterEffect(index, markStarted, forgetMark, new std::pair<std::atomic<quint64>*, quint64>(&channel.started, channel.serial));
    // Any negative count loops forever; otherwise the count is the number of extra repeats.
    if (Mix_PlayChannel(index, mixerClip->chunk(), numberOfLoops < 0 ? -1 : numberOfLoops) < 0) {
        Mix_UnregisterAllEffects(index);
        channel.clip.reset();
        return {};
    }
    return {index, channel.serial};
}

bool MixerOutput::plays(const SoundVoice& voice) const {
    return voice.channel >= 0 && voice.channel < channelCount && m_channels[size_t(voice.channel)].serial == voice.serial;
}

void MixerOutput::stop(const SoundVoice& voice) {
    // A stale voice whose channel now holds a newer play halts nothing.
    if (plays(voice))
        Mix_HaltChannel(voice.channel);
}

bool MixerOutput::isPlaying(const SoundVoice& voice) const {
    return m_open && plays(voice) && Mix_Playing(voice.channel);
}

bool MixerOutput::hasStarted(const SoundVoice& voice) const {
    // This is true once the audio thread has begun sending this play, not merely once the play was
    // asked for.
    return plays(voice) && m_channels[size_t(voice.channel)].started.load(std::memory_order_relaxed) == voice.serial;
}

SoundOutput* velmoranth_make_sound_output(vl::Console& console) {
    return new MixerOutput(console);
}
