#pragma once

#include "Player.h"
#include "SoundCategory.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

// The program's sound player. Screens play a sound resource by its address;
// each address keeps one loaded Sound with a small pool of players used in
// turn, so a sound can overlap itself. A settings switch silences it all.
class Sound {
public:
    virtual ~Sound() = default;

    // A sound with up to poolSize() players of `url`, entered into the cache;
    // null, and nothing cached, when no player could be made.
    static std::shared_ptr<Sound> create(const QUrl& url);

    // Plays on the next player of the pool; false while sound is off.
    virtual bool play(int numberOfLoops);
    virtual void stop();
    // Of the player the next play will use.
    virtual double duration() const;

    const std::vector<std::unique_ptr<Player>>& players() const { return m_players; }
    int counter() const { return m_counter; }

    // The shared operations.
    static bool playURL(const QUrl& url, int numberOfLoops);
    static bool playFile(const QString& name, const QString& extension = {}, int numberOfLoops = 0);
    // The address of a resource; without an extension `name` is a whole file name ("a.mp3").
    static std::optional<QUrl> bundleURL(const QString& name, const QString& extension = {});
    static void stopURL(const QUrl& url);
    static void stopFile(const QString& name, const QString& extension = {});
    static void stopEverything();

    // Read once from the settings on first use; the stored key means "silenced".
    static bool soundOn();
    static void setSoundOn(bool on);
    static int poolSize();
    // Stops everything and forgets every loaded sound, so each loads again
    // with the new pool size.
    static void setPoolSize(int size);
    static std::optional<SoundCategory> audioCategory();
    static void setAudioCategory(std::optional<SoundCategory> category);
    static PlayerKind playerKind();
    static void setPlayerKind(PlayerKind kind);
    static const QHash<QUrl, std::shared_ptr<Sound>>& soundCache();

    // Back to the state of a fresh process: empty cache, default settings,
    // the switch read again from the settings on next use.
    static void resetForTesting();

    static inline const QString enabledKey = QStringLiteral("com.brindlecove.Tonewell.enabled");

protected:
    explicit Sound(std::vector<std::unique_ptr<Player>> players);

private:
    std::vector<std::unique_ptr<Player>> m_players;
    int m_counter = 0;
};
