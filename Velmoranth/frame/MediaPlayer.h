#pragma once

#include "Player.h"

#include <QString>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// The platform's audio player over Qt Multimedia. Creating one checks the
// file and starts loading it in the background, so that when its turn in a
// sound's pool comes the play starts at once. Nothing is loaded before a
// sound is first asked for, and a machine without an audio device fails
// nothing.
class MediaPlayer : public Player {
public:
    // Null when `url` is not a readable local file.
    static std::unique_ptr<Player> create(const QUrl& url);
    ~MediaPlayer() override;

    bool play() override;
    void stop() override;
    int numberOfLoops() const override { return m_loops; }
    void setNumberOfLoops(int loops) override { m_loops = loops; }
    double duration() const override;
    // True once the sound has actually started: playing, with its position
    // moved past the start.
    bool isPlaying() const;

private:
    explicit MediaPlayer(QUrl url);
    void load();

    QUrl m_url;
    int m_loops = 0;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
