/*
 * Tests loading the media module by name and the sound output made from it. vl::Module reports a
 * missing library or symbol to the console once and returns null on each lookup.
 * MediaModule::makeOutput builds an output from that module. The mixer fixture makes one output in
 * SetUp, before each test body runs. The tests decode shipped clips, play and stop voices, inspect
 * the quit-signal handlers, and cover a damaged file and an unusable audio driver.
 */
#include "RecordingConsole.h"

#include "MediaModule.h"
#include "SoundClip.h"
#include "SoundOutput.h"

#include "Module.h"
#include "Resources.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(ModuleTest, AMissingModuleOrSymbolIsSaidOnceAndGivesNothing) {
    RecordingConsole console;
    vl::Module missing("velmoranth_no_such_module", console);
    // Resolving twice proves the failure is printed once, not once per lookup.
    EXPECT_EQ(missing.resolve("anything"), nullptr);
    EXPECT_EQ(missing.resolve("anything"), nullptr);
    EXPECT_FALSE(missing.isLoaded());
    // The printed name is the given module name with a .so suffix added.
    EXPECT_EQ(console.printed, QStringList({"Module velmoranth_no_such_module.so not found beside the program"}));

    RecordingConsole other;
    vl::Module media(MediaModule::moduleName, other);
    // A loaded module can still lack a symbol. That is also printed once, while a real symbol
    // still resolves.
    EXPECT_EQ(media.resolve("velmoranth_no_such_symbol"), nullptr);
    EXPECT_EQ(media.resolve("velmoranth_no_such_symbol"), nullptr);
    EXPECT_TRUE(media.isLoaded());
    EXPECT_NE(media.resolve("velmoranth_make_sound_output"), nullptr);
    EXPECT_EQ(other.printed, QStringList({"Module velmoranth_media.so lacks velmoranth_no_such_symbol"}));
}

TEST(MediaModuleTest, WithoutTheModuleThereIsNoOutput) {
    RecordingConsole console;
    vl::Module missing("velmoranth_no_such_module", console);
    EXPECT_EQ(MediaModule::makeOutput(missing, console), nullptr);
    // makeOutput adds no message of its own to the module's single one.
    EXPECT_EQ(console.printed.size(), 1);
}

class MixerOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp makes the output, so the console already holds its startup log when the test body
        // starts.
        output = MediaModule::makeOutput(module, console);
        ASSERT_TRUE(output);
    }

    std::shared_ptr<SoundClip> shipped(const QString& name) {
        QString error;
        // decode reports failure through `error`, which is shown when the clip is null.
        auto clip = output->decode(vl::Resources::pathForFileName(name), &error);
        EXPECT_TRUE(clip) << error.toStdString();
        return clip;
    }

    RecordingConsole console;
    vl::Module module{MediaModule::moduleName, console};
    std::unique_ptr<SoundOutput> output;
};

TEST_F(MixerOutputTest, OpensOnceQuietlyAndDecodesAShippedClip) {
    EXPECT_TRUE(console.printed.isEmpty());
    // Opening logs exactly one line and prints nothing. The driver named in that line shows the
    // tests run on a dummy driver.
    ASSERT_EQ(console.logged.size(), 1);
    EXPECT_TRUE(console.logged.first().startsWith("Audio output: dummy")) << console.logged.first().toStdString();
    const auto clip = shipped("Success5.caf");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->duration(), 0.05);
    EXPECT_LT(clip->duration(), 2.0);
    // 16-bit stereo at 44.1 kHz.
    EXPECT_NEAR(clip->byteSize(), clip->duration() * 44100 * 4, 4);
}

TEST_F(MixerOutputTest, PlaysStopsAndLeavesAReusedVoiceAlone) {
    const auto clip = shipped("Error1.caf");
    ASSERT_TRUE(clip);
    // The play calls pass -1 and 0 as their second argument; only each returned voice's validity
    // and channel are checked.
    const SoundVoice first = output->play(clip, -1);
    ASSERT_TRUE(first.isValid());
    EXPECT_TRUE(output->isPlaying(first));
    output->stop(first);
    EXPECT_FALSE(output->isPlaying(first));

    const SoundVoice second = output->play(clip, 0);
    ASSERT_TRUE(second.isValid());
    // Once the first voice is stopped, the next play takes the same channel again.
    EXPECT_EQ(second.channel, first.channel) << "the freed voice is taken again";
    // Stopping the stale handle must leave the new voice on that same channel playing.
    output->stop(first);
    EXPECT_TRUE(output->isPlaying(second));
    output->stop(second);
}

// The program ends itself on SIGTERM and SIGINT; the audio library, started
// with the first sound, must not take them over.
TEST_F(MixerOutputTest, LeavesTheQuitSignalsToTheProgram) {
    // SetUp has already opened the output, so any handler the audio library installed would show
    // here.
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST_F(MixerOutputTest, ADamagedFileIsAnErrorNotAClip) {
    QTemporaryDir dir;
    QFile file(dir.filePath("damaged.ogg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts like an Ogg file but holds nothing that can be decoded.
    file.write("OggS but nothing more");
    file.close();
    QString error;
    EXPECT_EQ(output->decode(file.fileName(), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(output->decode(dir.filePath("absent.ogg"), &error), nullptr);
}

TEST(MixerOutputWithoutDeviceTest, SaysSoOnceAndPlaysNothing) {
    // The old value is saved and restored right after the output is made, so the bogus driver
    // affects only this one creation.
    const QByteArray previous = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "velmoranth_no_such_driver");
    RecordingConsole console;
    vl::Module module(MediaModule::moduleName, console);
    auto output = MediaModule::makeOutput(module, console);
    qputenv("SDL_AUDIODRIVER", previous);
    // An output still exists without a device. It decodes nothing, and the missing device is
    // logged once rather than printed.
    ASSERT_TRUE(output);
    QString error;
    EXPECT_EQ(output->decode(vl::Resources::pathForFileName("Success5.caf"), &error), nullptr);
    EXPECT_EQ(output->decode(vl::Resources::pathForFileName("Error1.caf"), &error), nullptr);
    EXPECT_TRUE(console.printed.isEmpty());
    ASSERT_EQ(console.logged.size(), 1);
    EXPECT_TRUE(console.logged.first().startsWith("Audio output unavailable, sounds stay silent"));
}

}  // namespace
