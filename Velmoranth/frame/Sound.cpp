/*
 * Plays sounds by URL through a pool of players per sound, cycling round the pool so overlapping
 * plays of one sound each get a player of their own. Every Sound made is kept in a cache keyed by
 * URL, beside the pool size, the sound-on setting, the category and the player factory, all in one
 * function-local static that resetForTesting replaces wholesale.
 */
#include "Sound.h"

#include "MediaModule.h"

#include "Resources.h"
#include "SettingsSuite.h"

namespace {

struct SharedSettings {
    QHash<QUrl, std::shared_ptr<Sound>> soundCache;
    // Players per sound; setPoolSize empties the cache so sounds made afterwards get the new size.
    int poolSize = 5;
    // Unset until soundOn() first reads the setting, then held here.
    std::optional<bool> soundOn;
    std::optional<SoundCategory> audioCategory;
    PlayerKind playerKind = MediaModule::playerKind();
};

SharedSettings& shared() {
    static SharedSettings settings;
    return settings;
}

}  // namespace

Sound::Sound(std::vector<std::unique_ptr<Player>> players) : m_players(std::move(players)) {}

std::shared_ptr<Sound> Sound::create(const QUrl& url) {
    // A pool size of zero or less still gives one player.
    const int size = qMax(1, shared().poolSize);
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < size; ++i) {
        // Players that fail to load are left out: a pool of 5 where 2 load holds 2.
        if (auto player = shared().playerKind(url))
            players.push_back(std::move(player));
    }
    if (players.empty())
        return nullptr;
    std::shared_ptr<Sound> sound(new Sound(std::move(players)));
    shared().soundCache.insert(url, sound);
    return sound;
}

bool Sound::play(int numberOfLoops) {
    if (!soundOn())
        return false;
    Player& player = *m_players[size_t(m_counter)];
    // Round robin over the pool: with three players successive plays use 0, 1, 2, 0.
    m_counter = (m_counter + 1) % int(m_players.size());
    player.setNumberOfLoops(numberOfLoops);
    return player.play();
}

void Sound::stop() {
    for (auto& player : m_players)
        player->stop();
}

double Sound::duration() const {
    // The duration reported is that of the player the next play will use.
    return m_players[size_t(m_counter)]->duration();
}

bool Sound::playURL(const QUrl& url, int numberOfLoops) {
    if (!soundOn())
        return false;
    // The hash gives a null pointer for an unknown URL, so only the first play of a URL builds its
    // pool.
    if (auto cached = shared().soundCache.value(url))
        return cached->play(numberOfLoops);
    auto sound = create(url);
    return sound ? sound->play(numberOfLoops) : false;
}

std::optional<QUrl> Sound::bundleURL(const QString& name, const QString& extension) {
    // An empty extension means the name carries its own extension.
    const QString path = extension.isEmpty() ? vl::Resources::pathForFileName(name)
                                             : vl::Resources::path(name, extension);
    if (path.isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

bool Sound::playFile(const QString& name, const QString& extension, int numberOfLoops) {
    const auto url = bundleURL(name, extension);
    return url ? playURL(*url, numberOfLoops) : false;
}

void Sound::stopURL(const QUrl& url) {
    if (auto cached = shared().soundCache.value(url))
        cached->stop();
}

void Sound::stopFile(const QString& name, const QString& extension) {
    if (const auto url = bundleURL(name, extension))
        stopURL(*url);
}

void Sound::stopEverything() {
    for (const auto& sound : std::as_const(shared().soundCache))
        sound->stop();
}

bool Sound::soundOn() {
    if (!shared().soundOn)
        shared().soundOn = !vl::SettingsSuite::standard().boolValue(enabledKey).value_or(false);
    return *shared().soundOn;
}

void Sound::setSoundOn(bool on) {
    shared().soundOn = on;
    // The setting stores the opposite of `on`, matching how soundOn() reads it.
    vl::SettingsSuite::standard().setBool(enabledKey, !on);
    if (!on)
        stopEverything();
}

int Sound::poolSize() {
    return shared().poolSize;
}

void Sound::setPoolSize(int size) {
    shared().poolSize = size;
    // Pools are stopped before the cache lets go of them, so none keeps playing once it is out of
    // reach of stopEverything().
    stopEverything();
    shared().soundCache.clear();
}

std::optional<SoundCategory> Sound::audioCategory() {
    return shared().audioCategory;
}

void Sound::setAudioCategory(std::optional<SoundCategory> category) {
    shared().audioCategory = category;
}

PlayerKind Sound::playerKind() {
    return shared().playerKind;
}

void Sound::setPlayerKind(PlayerKind kind) {
    // An empty factory puts back the media module's players.
    shared().playerKind = kind ? std::move(kind) : MediaModule::playerKind();
}

const QHash<QUrl, std::shared_ptr<Sound>>& Sound::soundCache() {
    return shared().soundCache;
}

void Sound::resetForTesting() {
    shared() = SharedSettings();
}
