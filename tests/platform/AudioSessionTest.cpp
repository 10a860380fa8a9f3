/*
 * Tests how an audio output is detected and how the desktop audio session reports it.
 * AudioOutputProbe::find is given a runtime folder, a card-list file and an environment lookup,
 * and names an output it finds or returns nothing. DesktopAudioSession takes a function giving
 * such a result and turns an empty result into an activation error.
 */
#include "RecordingConsole.h"

#include "AudioOutputProbe.h"
#include "DesktopAudioSession.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates any missing parent folders first, so a case can place a socket file below the runtime
// folder.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(AudioOutputProbeTest, FindsAServerACardOrNothing) {
    struct Case {
        const char* what;
        QHash<QByteArray, QByteArray> environment;
        QString runtimeFile;
        QByteArray cards;
        std::optional<QString> found;
    };
    // An empty runtimeFile means no socket is made. A null cards array means no card-list file
    // exists, unlike "\n", which is an existing list with no cards.
    const QList<Case> cases = {
        {"nothing at all", {}, {}, {}, std::nullopt},
        {"a card list without cards", {}, {}, " --- no soundcards ---\n", std::nullopt},
        {"an empty card list", {}, {}, "\n", std::nullopt},
        {"a card", {}, {}, " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n", "sound card"},
        {"a PulseAudio socket", {}, "pulse/native", {}, "PulseAudio server"},
        {"a PipeWire socket", {}, "pipewire-0", {}, "PipeWire server"},
        {"a remote PulseAudio server", {{"PULSE_SERVER", "tcp:host"}}, {}, {}, "PulseAudio server"},
        {"a driver chosen by hand", {{"SDL_AUDIODRIVER", "dummy"}}, {}, {}, "audio driver dummy"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        if (!c.runtimeFile.isEmpty())
            write(dir.filePath("run/" + c.runtimeFile), {});
        if (!c.cards.isNull())
            write(dir.filePath("cards"), c.cards);
        const auto found = vl::AudioOutputProbe::find(dir.filePath("run"), dir.filePath("cards"),
                                                       [&](const char* name) { return c.environment.value(name); });
        EXPECT_EQ(found, c.found) << c.what;
    }
}

TEST(DesktopAudioSessionTest, ActivationReportsWhetherSoundCanGoAnywhere) {
    RecordingConsole console;
    vl::DesktopAudioSession none(console, [] { return std::nullopt; });
    // setCategory succeeds even with no output; only activation fails.
    EXPECT_EQ(none.setCategory(vl::AudioSession::playback, vl::AudioSession::defaultMode, 45), std::nullopt);
    EXPECT_EQ(none.setActive(true, 0), vl::DesktopAudioSession::noOutputError);
    EXPECT_FALSE(none.isActive());
    EXPECT_TRUE(console.printed.isEmpty());
    // The session neither logs nor prints on failure; it returns noOutputError for the caller to
    // report.
    EXPECT_TRUE(console.logged.isEmpty()) << "the caller reports the error";

    vl::DesktopAudioSession server(console, [] { return QString("PulseAudio server"); });
    server.setCategory(vl::AudioSession::playback, vl::AudioSession::defaultMode, 45);
    EXPECT_EQ(server.setActive(true, 0), std::nullopt);
    EXPECT_TRUE(server.isActive());
    // The log line names the found output and the options value 45 given to setCategory.
    EXPECT_EQ(console.logged, QStringList({"Audio session active: PulseAudio server, options 45"}));
}

}  // namespace
