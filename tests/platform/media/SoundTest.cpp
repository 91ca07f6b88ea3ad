/*
 * Tests ofSoundPlayer and the sound system's lifetime, using SDL_mixer's own counters of allocated
 * and playing channels to check what the players leave running. Each test runs in a temporary
 * folder where SetUp writes two generated WAV tones into data/, and players load them by bare
 * name, as the "data/" prefix in the logged load errors shows. TearDown shuts the sound system
 * down, so each test begins with it stopped and the first load starts it again. The cases cover
 * restarting on play, looping, players sharing channels, MP3 loading, broken files, repeated
 * shutdown and a missing audio device.
 */
#include "CaseName.h"
#include "FileText.h"
#include "TempFolder.h"
#include "ofSoundPlayer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A mono 16-bit PCM WAV file holding a 440 Hz tone.
std::string toneWav(double seconds) {
    // Samples are truncated to whole numbers: 1.0 s gives 22050 samples (44100 data bytes), and
    // 0.15 s gives 3307.
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string out;
    // WAV fields are little-endian, so the lowest byte goes out first.
    const auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    const auto put16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // The RIFF size counts everything after this field: 36 header bytes ("WAVE", the 24-byte fmt
    // chunk, and the "data" tag and size) plus the samples, so one second gives 36 + 44100 =
    // 44136.
    put32(36 + samples * 2);
    out += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    // Byte rate and block align follow from one 2-byte sample per frame in mono 16-bit audio.
    put32(rate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(samples * 2);
    // An amplitude of 8000 stays well inside the int16 range; casting through int16_t to uint16_t
    // keeps the two's-complement bits of negative samples for put16.
    for (uint32_t i = 0; i < samples; ++i) {
        put16(static_cast<uint16_t>(
            static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    }
    return out;
}

// Waits, up to a generous limit, for the player's playback to end.
bool endsWithin(const ofSoundPlayer& player, std::chrono::milliseconds limit) {
    // Polls every 10 ms and gives up only while the sound is still playing after the deadline, so
    // an early end returns at once.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (player.getIsPlaying()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

class SoundTest : public ::testing::Test {
protected:
    gktest::InTempFolder dir;

    void SetUp() override {
        // Without a sound card the dummy driver stands in for one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        gktest::writeFile(dir.dataPath("long.wav"), toneWav(1.0));
        gktest::writeFile(dir.dataPath("short.wav"), toneWav(0.15));
    }
    void TearDown() override { ofSoundShutdown(); }
};

TEST_F(SoundTest, FirstLoadStartsTheSystemAndPlayRestartsFromTheBeginning) {
    EXPECT_FALSE(ofSoundSystemIsStarted());
    ofSoundPlayer player;
    EXPECT_FALSE(player.isLoaded());
    ASSERT_TRUE(player.loadSound("long.wav"));
    EXPECT_TRUE(player.isLoaded());
    EXPECT_TRUE(ofSoundSystemIsStarted());
    // Passing -1 only queries the channel count; the first load leaves 32 allocated.
    EXPECT_EQ(Mix_AllocateChannels(-1), 32);

    player.play();
    EXPECT_TRUE(player.getIsPlaying());
    std::this_thread::sleep_for(600ms);
    player.play();
    // One playback at a time per player, and it starts over: 1.2 s after the
    // first start the one-second sound still runs.
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Had the second play not restarted the sound, it would have ended at 1.0 s.
    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(player.getIsPlaying());

    player.stop();
    EXPECT_FALSE(player.getIsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);

    // Unloading a playing sound also stops its channel.
    player.play();
    player.unloadSound();
    EXPECT_FALSE(player.isLoaded());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundTest, LoopIsRecordedAndTakenByTheNextStart) {
    ofSoundPlayer player;
    player.setLoop(true); // before the load, as for the crowd sound
    ASSERT_TRUE(player.loadSound("short.wav"));
    player.play();
    // The 0.15 s sound can only still play at 0.6 s by looping.
    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(player.getIsPlaying());

    // Switching the loop off does not touch the running playback.
    player.setLoop(false);
    // After 1.0 s in all, the running playback still loops although the flag is now off.
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(player.getIsPlaying());

    // This start takes the loop flag as false, so the sound ends after about 0.15 s and the 3 s
    // limit is ample.
    player.play();
    EXPECT_TRUE(player.getIsPlaying());
    EXPECT_TRUE(endsWithin(player, 3000ms));
}

TEST_F(SoundTest, PlayersNeverStopEachOther) {
    ofSoundPlayer first;
    ofSoundPlayer second;
    ASSERT_TRUE(first.loadSound("short.wav"));
    ASSERT_TRUE(second.loadSound("long.wav"));
    first.play();
    ASSERT_TRUE(endsWithin(first, 3000ms));
    // The second player now likely sits on the channel the first one used.
    second.play();
    // The first player's playback has ended, so stopping it must not reach the channel the second
    // one now uses.
    first.stop();
    first.play();
    first.stop();
    EXPECT_FALSE(first.getIsPlaying());
    EXPECT_TRUE(second.getIsPlaying());
}

TEST_F(SoundTest, Mp3LoadsWhole) {
    // The install script always brings lame, which also makes the game's sounds.
    ASSERT_EQ(std::system("command -v lame >/dev/null 2>&1"), 0) << "lame is not installed";
    const std::string command = "lame --quiet " + dir.dataPath("long.wav").string() + " " +
                                dir.dataPath("long.mp3").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    ofSoundPlayer player;
    ASSERT_TRUE(player.loadSound("long.mp3", true));
    player.play();
    EXPECT_TRUE(player.getIsPlaying());
}

struct BadSound {
    const char* name;
    const char* bytes; // nullptr: no file at all
    friend void PrintTo(const BadSound& file, std::ostream* out) { *out << file.name; }
};

class BadSoundTest : public SoundTest, public ::testing::WithParamInterface<BadSound> {};

TEST_P(BadSoundTest, LogsThePathAndStaysUnloadedAndSilent) {
    const BadSound& bad = GetParam();
    if (bad.bytes != nullptr) {
        gktest::writeFile(dir.dataPath(bad.name), bad.bytes);
    }
    ofSoundPlayer player;
    // Loading a good sound first shows that a failed load also drops what was loaded before.
    ASSERT_TRUE(player.loadSound("short.wav"));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(player.loadSound(bad.name));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("ofFmodSoundPlayer: Could not load sound file data/") + bad.name + "\n");
    EXPECT_FALSE(player.isLoaded());
    // Looping, playing and stopping an unloaded player must start nothing.
    player.setLoop(true);
    player.play();
    EXPECT_FALSE(player.getIsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    player.stop();
}

// Covers no file at all, an empty file, plain text and a RIFF header cut short.
INSTANTIATE_TEST_SUITE_P(Files, BadSoundTest,
                         ::testing::Values(BadSound{"missing.mp3", nullptr},
                                           BadSound{"empty.wav", ""},
                                           BadSound{"garbage.mp3", "this is no sound"},
                                           BadSound{"cut.wav", "RIFF\x10\0"}),
                         [](const auto& info) { return gktest::caseName(info.param.name); });

TEST_F(SoundTest, ShutdownUnloadsEveryPlayerAndALaterLoadStartsAgain) {
    auto early = std::make_unique<ofSoundPlayer>();
    ofSoundPlayer kept;
    ASSERT_TRUE(early->loadSound("long.wav"));
    ASSERT_TRUE(kept.loadSound("long.wav"));
    early->setLoop(true);
    early->play();

    // A second shutdown in a row must be harmless.
    ofSoundShutdown();
    ofSoundShutdown();
    EXPECT_FALSE(ofSoundSystemIsStarted());
    // Shutdown unloads even a player whose looping sound is playing.
    EXPECT_FALSE(early->isLoaded());
    EXPECT_FALSE(early->getIsPlaying());
    early->play();
    early->stop();

    ofSoundPlayer later;
    ASSERT_TRUE(later.loadSound("short.wav"));
    EXPECT_TRUE(ofSoundSystemIsStarted());
    later.play();
    // Sounds of the closed system stay unloaded and leave the new one alone.
    EXPECT_FALSE(kept.isLoaded());
    kept.play();
    // Destroying a player unloaded by the old system must not stop the new system's sound; one
    // playing channel shows that kept.play() started nothing.
    early.reset();
    EXPECT_TRUE(later.getIsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);

    // Shutting down here means the destructors of later and kept run with no sound system.
    ofSoundShutdown();
    // `later` and `kept` are destroyed after the system is gone.
}

TEST_F(SoundTest, NoAudioDeviceIsLoggedAndLoadsFailQuietly) {
    ofSoundShutdown();
    // SetUp set this variable unless it was already set, so getenv does not return null here.
    const std::string previous = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

    ofSoundPlayer player;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player.loadSound("short.wav"));
    const std::string log = testing::internal::GetCapturedStderr();
    // Restored before the assertions, so the last load here and later tests see the earlier
    // driver.
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);

    const std::string deviceLine = "ofSoundPlayer: no audio device: ";
    // Only the prefix is checked; the rest of that line is the device error text.
    EXPECT_EQ(log.compare(0, deviceLine.size(), deviceLine), 0) << log;
    const std::string loadLine = "ofFmodSoundPlayer: Could not load sound file data/short.wav\n";
    ASSERT_GE(log.size(), loadLine.size());
    // The load failure must be the last line logged.
    EXPECT_EQ(log.substr(log.size() - loadLine.size()), loadLine);
    EXPECT_FALSE(ofSoundSystemIsStarted());
    EXPECT_FALSE(player.isLoaded());
    player.play();
    EXPECT_FALSE(player.getIsPlaying());

    // Once a device is there, the next load starts the system.
    EXPECT_TRUE(player.loadSound("short.wav"));
}

} // namespace
