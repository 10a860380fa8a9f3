/*
 * Tests the clip-backed sound path. Sound plays through a ClipPlayer kind that takes decoded clips
 * from a SoundClipCache of fixed byte capacity and starts them on a SoundOutput. FakeOutput
 * implements that output with eight voices, and each clip it decodes reports one megabyte.
 * ClipCounter tracks how many clips were decoded and how many are still alive, so eviction shows
 * up as memory given back. The fixture gives each test a temporary settings file and a reset
 * Sound, and its three-megabyte cache fits at most three clips. A clip dropped from the cache
 * stays alive while a voice still holds it.
 */
#include "ClipPlayer.h"
#include "Sound.h"
#include "SoundClipCache.h"
#include "SoundOutput.h"

#include "SettingsSuite.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// Counts the clips still alive, so a test sees memory actually given back.
struct ClipCounter {
    // Raised in the FakeClip constructor and lowered in its destructor, so it counts clips whose
    // last shared_ptr owner has not yet let go.
    int alive = 0;
    // Raised only by a successful FakeOutput::decode; a broken path does not count.
    int decoded = 0;
};

class FakeClip : public SoundClip {
public:
    FakeClip(ClipCounter& counter, QString path) : m_counter(counter), m_path(std::move(path)) { ++m_counter.alive; }
    ~FakeClip() override { --m_counter.alive; }
    double duration() const override { return 0.5; }
    // Every clip has this fixed size, so a capacity of 3 * megabyte holds exactly three clips.
    qint64 byteSize() const override { return megabyte; }
    const QString& path() const { return m_path; }

private:
    ClipCounter& m_counter;
    QString m_path;
};

// An output with a few voices that plays until told to stop, or until a
// test ends a play with finish().
class FakeOutput : public SoundOutput {
public:
    static constexpr int voiceCount = 8;

    // Paths ending in broken.ogg fail with an error and nullptr. Every other path gets a fresh
    // clip on each call, so decoding the same path again shows up in counter.decoded.
    std::shared_ptr<SoundClip> decode(const QString& path, QString* error) override {
        if (path.endsWith("broken.ogg")) {
            *error = "not a sound";
            return nullptr;
        }
        ++counter.decoded;
        return std::make_shared<FakeClip>(counter, path);
    }
    // Takes the lowest free channel in 0..7 and tags it with a new serial; when all eight are busy
    // it returns a default SoundVoice. Example: channels 0 and 1 are played (serials 1, 2), then 0
    // finishes, so the next play gets channel 0 with serial 3.
    SoundVoice play(const std::shared_ptr<SoundClip>& clip, int numberOfLoops) override {
        for (int channel = 0; channel < voiceCount; ++channel) {
            if (voices.contains(channel))
                continue;
            voices.insert(channel, {clip, ++serial, numberOfLoops});
            return {channel, serial};
        }
        return {};
    }
    // Removes the voice only while its serial still matches, so a stale handle to a channel that
    // has been reused leaves the newer sound playing.
    void stop(const SoundVoice& voice) override {
        if (isPlaying(voice))
            voices.remove(voice.channel);
    }
    bool isPlaying(const SoundVoice& voice) const override {
        return voices.contains(voice.channel) && voices.value(voice.channel).serial == voice.serial;
    }
    bool hasStarted(const SoundVoice& voice) const override { return isPlaying(voice); }

    // Sorts the file names because QHash iteration order is unspecified, which keeps the
    // comparisons with QStringList literals stable.
    QStringList playing() const {
        QStringList paths;
        for (const Voice& voice : voices)
            paths << static_cast<const FakeClip&>(*voice.clip).path().section('/', -1);
        paths.sort();
        return paths;
    }
    // Clears the voices without calling stop(), as if every play had reached its end, and releases
    // the voices' references to their clips.
    void finishAll() { voices.clear(); }

    struct Voice {
        std::shared_ptr<SoundClip> clip;
        quint64 serial = 0;
        int loops = 0;
    };
    // Keyed by channel; a channel is busy exactly while it has an entry here.
    QHash<int, Voice> voices;
    // Only ever grows, so each play's serial differs from every earlier one.
    quint64 serial = 0;
    ClipCounter counter;
};

QUrl clipUrl(int i) {
    return QUrl::fromLocalFile(QString("/sounds/clip%1.ogg").arg(i));
}

class SoundClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        suite = std::make_unique<vl::SettingsSuite>(dir.path() + "/standard.json");
        vl::SettingsSuite::setStandardForTesting(suite.get());
        // Sound keeps state between tests, so it is reset first and then given a player kind built
        // over this fixture's output and cache.
        Sound::resetForTesting();
        Sound::setPlayerKind(ClipPlayer::kind(output, cache));
    }
    void TearDown() override {
        Sound::resetForTesting();
        vl::SettingsSuite::setStandardForTesting(nullptr);
    }

    QTemporaryDir dir;
    std::unique_ptr<vl::SettingsSuite> suite;
    FakeOutput output;
    // Declared after output because it is built with it, and members are initialised in
    // declaration order.
    SoundClipCache cache{output, 3 * megabyte};
};

// Two hundred different files go through a three-clip cache: each is decoded once, 197 are dropped
// and freed, and only three clips remain alive.
TEST_F(SoundClipTest, DecodedAudioStaysWithinTheCacheHoweverManyClipsPlay) {
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Sound::playURL(clipUrl(i), 0)) << i;
        output.finishAll();
    }
    EXPECT_EQ(output.counter.decoded, 200);
    EXPECT_EQ(cache.count(), 3);
    EXPECT_LE(cache.byteSize(), cache.capacity());
    EXPECT_EQ(output.counter.alive, 3) << "dropped clips are freed";
    EXPECT_EQ(Sound::soundCache().size(), 200) << "the pools stay, without audio of their own";
}

// The two plays of clip0 share one decode. Clips 1 to 3 then push clip0 out of the cache, and
// after finishAll replaying it decodes again: 1 + 3 + 1 = 5.
TEST_F(SoundClipTest, AClipIsDecodedOncePerStayInTheCache) {
    Sound::playURL(clipUrl(0), 0);
    Sound::playURL(clipUrl(0), 0);
    EXPECT_EQ(output.counter.decoded, 1) << "the pool's five players share one decoded clip";
    for (int i = 1; i <= 3; ++i)
        Sound::playURL(clipUrl(i), 0);
    EXPECT_FALSE(cache.contains(clipUrl(0).toLocalFile()));
    output.finishAll();
    Sound::playURL(clipUrl(0), 0);
    EXPECT_EQ(output.counter.decoded, 5) << "decoded anew once dropped";
}

// Four clips are alive, three cached plus the evicted clip0 that its voice still holds. finishAll
// drops that last reference, bringing the count to 3.
TEST_F(SoundClipTest, ADroppedClipPlaysToItsEnd) {
    Sound::playURL(clipUrl(0), 0);
    for (int i = 1; i <= 3; ++i)
        Sound::playURL(clipUrl(i), 0);
    ASSERT_FALSE(cache.contains(clipUrl(0).toLocalFile()));
    EXPECT_TRUE(output.playing().contains("clip0.ogg"));
    EXPECT_EQ(output.counter.alive, 4);
    output.finishAll();
    EXPECT_EQ(output.counter.alive, 3);
}

// Five plays of one URL take five voices, each carrying the loop count of 2 that was passed in.
TEST_F(SoundClipTest, ASoundOverlapsItselfUpToThePoolSize) {
    for (int i = 0; i < 5; ++i)
        Sound::playURL(clipUrl(0), 2);
    EXPECT_EQ(output.voices.size(), 5);
    for (const auto& voice : std::as_const(output.voices))
        EXPECT_EQ(voice.loops, 2);
    // The sixth play takes the first player again, which starts over.
    Sound::playURL(clipUrl(0), 0);
    EXPECT_EQ(output.voices.size(), 5);
}

// stopURL must silence both voices of clip0 and leave clip1 playing.
TEST_F(SoundClipTest, StopsSilenceWhatTheyName) {
    Sound::playURL(clipUrl(0), 0);
    Sound::playURL(clipUrl(0), 0);
    Sound::playURL(clipUrl(1), 0);
    Sound::stopURL(clipUrl(0));
    EXPECT_EQ(output.playing(), QStringList({"clip1.ogg"}));

    Sound::playURL(clipUrl(2), 0);
    Sound::stopEverything();
    EXPECT_TRUE(output.playing().isEmpty());
}

// After finishAll, clip1 takes channel 0 with a new serial. The stop for clip0 then carries a
// serial that no longer matches, so FakeOutput::stop ignores it.
TEST_F(SoundClipTest, AStopNeverCutsAnotherSoundOnAReusedVoice) {
    Sound::playURL(clipUrl(0), 0);
    output.finishAll();
    Sound::playURL(clipUrl(1), 0);  // on the voice clip0 had
    Sound::stopURL(clipUrl(0));
    EXPECT_EQ(output.playing(), QStringList({"clip1.ogg"}));
}

// While sound is off, playURL fails before decoding, which keeps decoded at 1.
TEST_F(SoundClipTest, TheSwitchSilencesEverything) {
    Sound::playURL(clipUrl(0), 0);
    Sound::setSoundOn(false);
    EXPECT_TRUE(output.playing().isEmpty());
    EXPECT_FALSE(Sound::playURL(clipUrl(1), 0));
    EXPECT_EQ(output.counter.decoded, 1);
    Sound::setSoundOn(true);
    EXPECT_TRUE(Sound::playURL(clipUrl(1), 0));
}

// Neither the remote URL nor the undecodable file may leave an entry in Sound's cache or the clip
// cache.
TEST_F(SoundClipTest, UndecodableOrRemoteFilesMakeNoPlayer) {
    EXPECT_FALSE(Sound::playURL(QUrl::fromLocalFile("/sounds/broken.ogg"), 0));
    EXPECT_FALSE(Sound::playURL(QUrl("https://example.com/a.ogg"), 0));
    EXPECT_TRUE(Sound::soundCache().isEmpty());
    EXPECT_EQ(cache.count(), 0);
}

// Eight distinct clips occupy all eight voices. The ninth play gets no voice, playURL reports
// false, and the voice count does not change.
TEST_F(SoundClipTest, APlayWithEveryVoiceBusyIsSilentAndHarmless) {
    for (int i = 0; i < FakeOutput::voiceCount; ++i)
        ASSERT_TRUE(Sound::playURL(clipUrl(i), 0));
    EXPECT_FALSE(Sound::playURL(clipUrl(99), 0));
    EXPECT_EQ(output.voices.size(), FakeOutput::voiceCount);
}

// At half a megabyte of capacity every clip is too large, yet the cache still returns each one and
// keeps only the newest, so b replaces a and the count stays at 1.
TEST(SoundClipCacheTest, AClipLargerThanTheCacheStillPlays) {
    FakeOutput output;
    SoundClipCache cache(output, megabyte / 2);
    QString error;
    EXPECT_TRUE(cache.clip("/sounds/a.ogg", &error));
    EXPECT_EQ(cache.count(), 1);
    EXPECT_TRUE(cache.clip("/sounds/b.ogg", &error));
    EXPECT_EQ(cache.count(), 1);
    EXPECT_TRUE(cache.contains("/sounds/b.ogg"));
}

}  // namespace
