/*
 * Wraps one QMediaPlayer and QAudioOutput pair per player, built lazily by load(). create()
 * rejects anything that is not a readable, non-empty local file before any Qt Multimedia object is
 * made.
 */
#include "MediaPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>

std::unique_ptr<Player> MediaPlayer::create(const QUrl& url) {
    const QFileInfo file(url.toLocalFile());
    if (!url.isLocalFile() || !file.isFile() || !file.isReadable() || file.size() == 0)
        return nullptr;
    std::unique_ptr<MediaPlayer> player(new MediaPlayer(url));
    player->load();
    return player;
}

MediaPlayer::MediaPlayer(QUrl url) : m_url(std::move(url)) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::load() {
    // Safe to call more than once: play() calls it again, and only the first call builds the
    // objects.
    if (m_player)
        return;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    m_player->setSource(m_url);
}

bool MediaPlayer::play() {
    load();
    if (m_player->error() != QMediaPlayer::NoError)
        return false;
    // Player counts repeats while QMediaPlayer counts total plays: numberOfLoops 0 gives 1 play, 2
    // gives 3, and a negative count loops forever.
    m_player->setLoops(m_loops < 0 ? QMediaPlayer::Infinite : m_loops + 1);
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->setPosition(0);
    m_player->play();
    return true;
}

void MediaPlayer::stop() {
    if (m_player)
        m_player->stop();
}

double MediaPlayer::duration() const {
    // QMediaPlayer reports milliseconds: 1500 becomes 1.5 seconds.
    return m_player ? double(m_player->duration()) / 1000.0 : 0.0;
}

bool MediaPlayer::isPlaying() const {
    // A position past zero separates a sound that has really begun from one only switched into the
    // playing state.
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState && m_player->position() > 0;
}
