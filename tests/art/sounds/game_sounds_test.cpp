// The game's sound table against the clips the build made: every name has a file that the device can load,
// the music loops are long, quiet and seamless, and the effects are short.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "art/sounds/game_clips.h"
#include "art/sounds/game_mixer.h"
#include "art/sounds/game_sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/audio/audio_output.h"
#include "platform/system/clock.h"

namespace {

// build/<preset>/assets/audio, beside the folder of the test programs.
std::filesystem::path AudioFolder() {
    // /proc/self/exe is Linux's link to the running program. Resolving it makes the result
    // independent of the working directory; the first parent_path drops the program's name, the
    // second its folder.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "audio";
}

// Reads 16-bit samples after a 44-byte WAV header and scales them to -1 up to just under 1, so
// 16384 becomes 0.5. An odd last byte is dropped, and a file that cannot be opened gives an empty
// list.
std::vector<float> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> samples;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        std::int16_t value = 0;
        std::memcpy(&value, &bytes[i], 2);
        samples.push_back(value / 32768.0f);
    }
    return samples;
}

class GameSoundsTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built, so SDL already sees the dummy driver when the audio
    // output opens and needs no sound device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // The order of these members matters: the engine takes the clock and the audio system takes
    // the engine, and members are built from top to bottom and destroyed in reverse.
    platform::SteppedClock clock;
    engine::Engine engine{clock};
    engine::AudioSystem audio{engine, platform::OpenAudioOutput(), AudioFolder()};
};

TEST_F(GameSoundsTest, EveryNameHasAClipAndOnlyTheSixMusicNamesLoop) {
    std::set<int> values;
    int music = 0;
    for (const art::GameSound& sound : art::GameSounds()) {
        SCOPED_TRACE(std::string(sound.label));
        values.insert(static_cast<int>(sound.name));
        const bool isMusic = sound.label.ends_with("Music");
        EXPECT_EQ(sound.type == art::AudioType::Music, isMusic);
        music += isMusic ? 1 : 0;
        auto clip = art::LoadGameClip(sound.name);
        ASSERT_NE(clip, nullptr);
        if (isMusic) {
            EXPECT_GE(clip->Length(), 30.0);
            EXPECT_LE(clip->Length(), 60.0);
        } else {
            EXPECT_LE(clip->Length(), 2.0);
        }
    }
    EXPECT_EQ(music, 6);
    // Taken together, if no value is negative, these three checks leave exactly the numbers 0 to
    // 24 without 14. The set is sorted, so its last element is the largest.
    EXPECT_EQ(values.size(), 24u);
    EXPECT_EQ(values.count(14), 0u);
    EXPECT_EQ(*values.rbegin(), 24);

    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(art::LoadGameClip(static_cast<art::AllGameAudioNames>(14)), nullptr);
    EXPECT_EQ(art::LoadNamedClip("Audio/trumpet"), nullptr);
    // The sink writes into the local `lines`, so it has to be removed before that vector goes
    // away. The two failed loads above must log one line each.
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines.size(), 2u);
    for (const art::NamedClip& clip : art::NamedClips()) EXPECT_NE(art::LoadNamedClip(clip.name), nullptr) << clip.name;
}

TEST_F(GameSoundsTest, MusicIsQuietAndLoopsWithoutAClick) {
    for (const art::GameSound& sound : art::GameSounds()) {
        if (sound.type != art::AudioType::Music) continue;
        SCOPED_TRACE(std::string(sound.file));
        const std::vector<float> samples = ReadSamples(AudioFolder() / (std::string(sound.file) + ".wav"));
        // Keeps the seam loop in bounds, as it reads 200 samples from each end.
        ASSERT_GT(samples.size(), 1000u);
        float peak = 0;
        float step = 0;  // the largest step between neighbours near the seam
        for (std::size_t i = 1; i < 200; ++i) {
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
            step = std::max(step, std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1]));
        }
        for (float s : samples) peak = std::max(peak, std::abs(s));
        // -11.5 dB is a peak of about 0.27 of full scale.
        EXPECT_LE(20 * std::log10(peak), -11.5f);
        // When the loop restarts, the last sample is followed by the first. That jump may be no
        // larger than the steps the wave already makes near its ends.
        EXPECT_LE(std::abs(samples.front() - samples.back()), step);
    }
}

TEST(GameMixer, ExposesTheThreeVolumesOverTwoGroups) {
    art::GameMixer game = art::MakeGameMixer();
    ASSERT_NE(game.music, nullptr);
    ASSERT_NE(game.sfx, nullptr);
    EXPECT_TRUE(game.mixer->SetFloat(art::kMusicMixerVolume, -20.0f));
    EXPECT_TRUE(game.mixer->SetFloat(art::kSfxMixerVolume, 0.0f));
    EXPECT_TRUE(game.mixer->SetFloat(art::kMasterMixerVolume, -80.0f));
    // Simply multiplying the volumes would leave 0.1 * 0.0001 = 0.00001, far above this tolerance,
    // so -80 dB has to mean full silence.
    EXPECT_NEAR(game.music->Gain(), 0.0f, 1e-9f);
    game.mixer->SetFloat(art::kMasterMixerVolume, 0.0f);
    // With the master back at 0 dB, only the group's own -20 dB remains, which is a gain of 0.1.
    EXPECT_NEAR(game.music->Gain(), 0.1f, 1e-6f);
    EXPECT_NEAR(game.sfx->Gain(), 1.0f, 1e-6f);
}

}  // namespace
