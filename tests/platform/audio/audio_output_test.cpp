// The real device on SDL's silent driver: what the game gets on a machine without a sound card.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/audio/audio_output.h"

namespace {

// A mono 16-bit tone of `seconds`.
void WriteWav(const std::filesystem::path& file, double seconds, int rate = 22050) {
    // Two seconds at 22050 frames a second give 44100 frames, or 88200 bytes of samples.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Numbers are written as they lie in memory, which matches WAV's byte order on little-endian
    // machines.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data header, then the samples.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // The cast to unsigned keeps the bit pattern of negative samples, which a reader takes back as
    // signed.
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(std::lround(3000 * std::sin(i * 0.1))));
}

class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("vh_audio_output_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(AudioOutputTest, WithoutASoundCardItPlaysMutedAndSaysSoOnce) {
    // A card that can't be opened, then the drivers that ask for silence (the disk one must write no file).
    ::testing::internal::CaptureStderr();
    std::unique_ptr<platform::AudioOutput> output;
    for (const char* driver : {"no_such_card", "disk", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        // Destroys the old output before the next one opens, so two never exist at once and the
        // new driver name is read afresh.
        output.reset();
        output = platform::OpenAudioOutput();
        EXPECT_TRUE(output->Muted()) << driver;
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("playing muted"), std::string::npos) << said;
    // First and last match coincide, so three openings gave one notice. The check before it is
    // needed, since two failed searches would be equal as well.
    EXPECT_EQ(said.find("playing muted"), said.rfind("playing muted")) << said;
    // SDL's disk driver writes to this file by default.
    EXPECT_FALSE(std::filesystem::exists("sdlaudio.raw"));

    // Muted output must still load clips and keep track of voices, so game code needs no separate
    // path.
    WriteWav(folder / "tone.wav", 2.0);
    std::string error;
    auto tone = output->Load(folder / "tone.wav", error);
    ASSERT_NE(tone, nullptr) << error;
    EXPECT_NEAR(tone->Seconds(), 2.0, 0.01);

    const platform::Voice voice = output->Play(*tone, false, 64);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(output->IsPlaying(voice));
    output->Pause(voice);
    EXPECT_TRUE(output->IsPaused(voice));
    output->Resume(voice);
    EXPECT_FALSE(output->IsPaused(voice));
    output->Stop(voice);
    EXPECT_FALSE(output->IsPlaying(voice));

    // The channel is free again; the stale voice must not reach whatever plays there next.
    const platform::Voice next = output->Play(*tone, true, 128);
    // Without the same channel the stale stop below would prove nothing.
    ASSERT_EQ(next.channel, voice.channel);
    output->Stop(voice);
    EXPECT_TRUE(output->IsPlaying(next));
    EXPECT_FALSE(output->IsPlaying(voice));
}

TEST_F(AudioOutputTest, AMissingOrBrokenFileGivesNoClip) {
    auto output = platform::OpenAudioOutput();
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder / "broken.wav") << "RIFF, but not really";
    for (const char* name : {"missing.wav", "broken.wav"}) {
        std::string error;
        EXPECT_EQ(output->Load(folder / name, error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

}  // namespace
