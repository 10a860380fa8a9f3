/*
 * Tests Sound's per-URL player pools through a factory installed with setPlayerKind that builds
 * FakePlayers, each logging its plays and stops into one shared list. The factory counts every
 * load attempt in loads and numbers each successful player in made. It always fails for the broken
 * URL, fails on every even-numbered attempt for the flaky one, and gives player n a duration of
 * 0.5 + n. Each test gets a fresh settings file in a temporary directory and a reset Sound, and
 * TearDown resets Sound again and detaches the settings.
 */
#include "QtPrinters.h"

#include "Sound.h"

#include "Resources.h"
#include "SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A player that writes what is done to it into a shared log.
class FakePlayer : public Player {
public:
    FakePlayer(int index, QStringList* log, double duration) : m_index(index), m_log(log), m_duration(duration) {}
    bool play() override {
        *m_log << QString("play %1 loops %2").arg(m_index).arg(m_loops);
        return true;
    }
    void stop() override { *m_log << QString("stop %1").arg(m_index); }
    int numberOfLoops() const override { return m_loops; }
    void setNumberOfLoops(int loops) override { m_loops = loops; }
    double duration() const override { return m_duration; }

private:
    int m_index;
    QStringList* m_log;
    double m_duration;
    int m_loops = 0;
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        suite = std::make_unique<vl::SettingsSuite>(dir.path() + "/standard.json");
        vl::SettingsSuite::setStandardForTesting(suite.get());
        Sound::resetForTesting();
        // loads is shared across URLs and counts failed attempts too. So for flaky played alone,
        // attempts 2 and 4 of 5 fail and three players are made.
        Sound::setPlayerKind([this](const QUrl& url) -> std::unique_ptr<Player> {
            ++loads;
            if (url == broken || (url == flaky && loads % 2 == 0))
                return nullptr;
            const int index = made++;
            return std::make_unique<FakePlayer>(index, &log, 0.5 + index);
        });
    }
    void TearDown() override {
        Sound::resetForTesting();
        vl::SettingsSuite::setStandardForTesting(nullptr);
    }

    QTemporaryDir dir;
    std::unique_ptr<vl::SettingsSuite> suite;
    QStringList log;
    int made = 0;
    int loads = 0;
    const QUrl url = QUrl::fromLocalFile("/sounds/a.ogg");
    const QUrl broken = QUrl::fromLocalFile("/sounds/broken.ogg");
    const QUrl flaky = QUrl::fromLocalFile("/sounds/flaky.ogg");
};

// Six plays on a pool of five. loads stays at 5 because the pool is built only at the first play,
// and the sixth play wraps back to player 0.
TEST_F(SoundTest, PoolIsUsedRoundRobin) {
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Sound::playURL(url, 0));
    EXPECT_EQ(log, QStringList({"play 0 loops 0", "play 1 loops 0", "play 2 loops 0", "play 3 loops 0",
                                "play 4 loops 0", "play 0 loops 0"}));
    EXPECT_EQ(loads, 5);
    EXPECT_EQ(Sound::soundCache().size(), 1);
}

// After one play the counter sits at 1, so duration() must match players[1], the next to play,
// whose duration is 0.5 + 1 = 1.5.
TEST_F(SoundTest, DurationIsThatOfTheNextPlayer) {
    Sound::playURL(url, 2);
    const auto sound = Sound::soundCache().value(url);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->counter(), 1);
    EXPECT_DOUBLE_EQ(sound->duration(), sound->players()[1]->duration());
    EXPECT_EQ(log, QStringList({"play 0 loops 2"}));
}

// setPoolSize empties the cache, as the next test shows, so each pass builds a new pool; both 0
// and -3 must give a single player.
TEST_F(SoundTest, PoolSizeBelowOneGivesOnePlayer) {
    for (int size : {0, -3}) {
        Sound::setPoolSize(size);
        Sound::playURL(url, 0);
        EXPECT_EQ(Sound::soundCache().value(url)->players().size(), 1u) << size;
    }
}

// The five log entries are one stop for each player of the old pool. Replaying builds the new
// two-player pool, so loads goes from 5 to 7.
TEST_F(SoundTest, SettingPoolSizeStopsEverythingAndReloads) {
    Sound::playURL(url, 0);
    log.clear();
    Sound::setPoolSize(2);
    EXPECT_EQ(log.size(), 5);
    EXPECT_TRUE(log.first().startsWith("stop"));
    EXPECT_TRUE(Sound::soundCache().isEmpty());
    Sound::playURL(url, 0);
    EXPECT_EQ(loads, 7);
    EXPECT_EQ(Sound::soundCache().value(url)->players().size(), 2u);
}

// The stored key holds the inverse of soundOn(): switching off writes true and switching on writes
// false. Switching off stops the five players; switching on stops nothing.
TEST_F(SoundTest, SwitchOffWritesTheInvertedKeyAndStopsEverything) {
    EXPECT_TRUE(Sound::soundOn());
    Sound::playURL(url, 0);
    log.clear();

    Sound::setSoundOn(false);
    EXPECT_EQ(suite->boolValue(Sound::enabledKey), true);
    EXPECT_EQ(log.size(), 5);
    EXPECT_FALSE(Sound::playURL(url, 0));

    log.clear();
    Sound::setSoundOn(true);
    EXPECT_EQ(suite->boolValue(Sound::enabledKey), false);
    EXPECT_TRUE(log.isEmpty());
}

// Storing true before any play means Sound starts silenced, so it loads nothing.
TEST_F(SoundTest, SilencedAtStartPlaysAndLoadsNothing) {
    suite->setBool(Sound::enabledKey, true);
    EXPECT_FALSE(Sound::playURL(url, 0));
    EXPECT_TRUE(Sound::soundCache().isEmpty());
    EXPECT_EQ(loads, 0);
}

// Each failed play tries all five players, giving 5 + 5 = 10 loads. Nothing is cached between the
// two plays, so the second one tries again.
TEST_F(SoundTest, UnloadableFileIsNotCachedAndIsTriedAgain) {
    EXPECT_FALSE(Sound::playURL(broken, 0));
    EXPECT_TRUE(Sound::soundCache().isEmpty());
    EXPECT_FALSE(Sound::playURL(broken, 0));
    EXPECT_EQ(loads, 10);
}

// Of five attempts, the 2nd and 4th fail, and the pool keeps the three that loaded instead of
// discarding the sound.
TEST_F(SoundTest, SoundKeepsThePlayersThatLoaded) {
    Sound::playURL(flaky, 0);
    EXPECT_EQ(Sound::soundCache().value(flaky)->players().size(), 3u);
}

TEST_F(SoundTest, MissingResourceFileGivesFalseAndStopFileDoesNothing) {
    EXPECT_FALSE(Sound::playFile("no_such_sound.mp3"));
    EXPECT_FALSE(Sound::bundleURL("no_such_sound", "caf").has_value());
    Sound::stopFile("no_such_sound.mp3");
    EXPECT_TRUE(log.isEmpty());
}

// url's pool holds players 0 to 4; flaky's players are numbered from 5 and must not appear in the
// stop log.
TEST_F(SoundTest, StopUrlStopsOnlyThatSound) {
    Sound::playURL(url, 0);
    Sound::playURL(flaky, 0);
    log.clear();
    Sound::stopURL(url);
    EXPECT_EQ(log, QStringList({"stop 0", "stop 1", "stop 2", "stop 3", "stop 4"}));
}

// The environment variable points resource lookup at a temporary directory, and the old value is
// put back before any check that could end the test early. A .caf name is expected to resolve to
// the stored .ogg under sounds/, whether the extension comes joined or separate.
TEST(SoundResourceTest, ResourceNamesMapToTheStoredSoundFiles) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/sounds");
    QFile file(dir.path() + "/sounds/Success5.ogg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("OggS");
    file.close();
    const QByteArray previous = qgetenv("VELMORANTH_RESOURCES");
    qputenv("VELMORANTH_RESOURCES", dir.path().toUtf8());
    const auto whole = Sound::bundleURL("Success5.caf");
    const auto split = Sound::bundleURL("Success5", "caf");
    qputenv("VELMORANTH_RESOURCES", previous);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole, split);
    EXPECT_TRUE(whole->toLocalFile().endsWith("sounds/Success5.ogg"));
}

}  // namespace
