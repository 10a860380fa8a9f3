/*
 * Creates ClipPlayers only for local files whose clip the cache can give, keeping just the path
 * and the clip's duration. Each play fetches the clip from the cache again and hands it to the
 * output, which returns the voice that stop() later cuts short.
 */
#include "ClipPlayer.h"

#include "SoundClipCache.h"
#include "SoundOutput.h"

std::unique_ptr<Player> ClipPlayer::create(const QUrl& url, SoundOutput& output, SoundClipCache& cache) {
    if (!url.isLocalFile())
        return nullptr;
    const QString path = url.toLocalFile();
    QString error;
    const auto clip = cache.clip(path, &error);
    if (!clip)
        return nullptr;
    // The constructor is private, so make_unique cannot reach it; the clip fetched here is not
    // kept.
    return std::unique_ptr<Player>(new ClipPlayer(path, output, cache, clip->duration()));
}

PlayerKind ClipPlayer::kind(SoundOutput& output, SoundClipCache& cache) {
    return [&output, &cache](const QUrl& url) { return create(url, output, cache); };
}

ClipPlayer::ClipPlayer(QString path, SoundOutput& output, SoundClipCache& cache, double duration)
    : m_path(std::move(path)), m_output(output), m_cache(cache), m_duration(duration) {}

bool ClipPlayer::play() {
    // Stopping first means one player never has two voices sounding at once; m_voice is then
    // replaced by the new play.
    stop();
    QString error;
    const auto clip = m_cache.clip(m_path, &error);
    if (!clip)
        return false;
    m_voice = m_output.play(clip, m_loops);
    return m_voice.isValid();
}

void ClipPlayer::stop() {
    if (m_voice.isValid())
        m_output.stop(m_voice);
}
