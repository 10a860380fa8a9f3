#pragma once

#include "Player.h"
#include "SoundVoice.h"

#include <QString>

class SoundClipCache;
class SoundOutput;

// A player of a sound's pool: plays its file's decoded clip through the
// program's one output, taking the clip from the shared cache at each play,
// so a player holds no audio of its own between plays.
class ClipPlayer : public Player {
public:
    // Null when the file cannot be decoded.
    static std::unique_ptr<Player> create(const QUrl& url, SoundOutput& output, SoundClipCache& cache);
    // Makes ClipPlayers over `output` and `cache`, which outlive them.
    static PlayerKind kind(SoundOutput& output, SoundClipCache& cache);

    // Starts the clip from its beginning, cutting this player's previous play short.
    bool play() override;
    void stop() override;
    int numberOfLoops() const override { return m_loops; }
    void setNumberOfLoops(int loops) override { m_loops = loops; }
    double duration() const override { return m_duration; }
    // The latest play.
    const SoundVoice& voice() const { return m_voice; }

private:
    ClipPlayer(QString path, SoundOutput& output, SoundClipCache& cache, double duration);

    QString m_path;
    SoundOutput& m_output;
    SoundClipCache& m_cache;
    double m_duration = 0;
    int m_loops = 0;
    SoundVoice m_voice;
};
