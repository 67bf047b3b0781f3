// Sources, the mixer and the clip loader, against an output that records what it was asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/decibels.h"
#include "engine/audio/fake_audio_output.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/system/clock.h"

namespace {

using engine::AudioSource;
using engine::Object;
using testing_audio::FakeAudioOutput;

// Gain is 10 to the power of decibels / 20, and -80 or less is silence. The device has 128 steps:
// -20 dB gives 0.1, and 12.8 rounds to 13. At -79.9 dB the product is about 0.013, yet the result
// is 1, so a sound above the floor keeps one step. Gain 2 is capped at 128, and NaN counts as
// silence.
TEST(Decibels, ConvertToGainAndDeviceSteps) {
    struct Case {
        float decibels;
        float gain;
        int steps;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 128},  {-6.0206f, 0.5f, 64},    {-20.0f, 0.1f, 13},
        {-40.0f, 0.01f, 1}, {-79.9f, 1.0116e-4f, 1}, {-80.0f, 0.0f, 0},
        {-200.0f, 0.0f, 0}, {6.0206f, 2.0f, 128},    {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        // The tolerance is relative, with a small absolute part so that the cases with gain 0 do
        // not demand an exact match.
        EXPECT_NEAR(engine::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f + 1e-6f);
        EXPECT_EQ(engine::GainToVolumeSteps(engine::DecibelsToGain(c.decibels)), c.steps);
    }
    // Zero gain has no finite decibel value, so the floor of -80 is returned.
    EXPECT_FLOAT_EQ(engine::GainToDecibels(0.0f), -80.0f);
    EXPECT_NEAR(engine::GainToDecibels(0.1f), -20.0f, 1e-4f);
}

// Runs a real engine and AudioSystem over the fake output, with one scene holding one root object.
// Tests change sources or the mixer, call Frame to let the change reach the device, then read the
// channels it recorded.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetFaultCount();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("vh_audio_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // The fake only looks whether the file exists, so one byte is enough for a clip.
        for (const char* name : {"theme", "warning", "tap"})
            std::ofstream(folder / (std::string(name) + ".wav")) << "x";
        // The system takes ownership of the output, so the plain pointer is taken before the move.
        // It is valid only as long as audio lives.
        auto made = std::make_unique<FakeAudioOutput>();
        device = made.get();
        audio = std::make_unique<engine::AudioSystem>(engine, std::move(made), folder);
        // root stays null until the scene is built, so no source can be created before the scene
        // has loaded.
        engine.GetWorld().RegisterScene(0, "test", [this](engine::Scene& scene) { root = &scene.CreateRoot("root"); });
        engine.GetWorld().LoadScene(0);
        Frame();
        Frame();
    }
    void TearDown() override {
        // A test's sink writes to a vector local to that test, which is gone by now, so the sink
        // is removed before anything else can log.
        engine::SetLogSink(nullptr);
        EXPECT_EQ(engine::FaultCount(), 0);
        std::filesystem::remove_all(folder);
    }

    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame();
    }
    // Creates a source that stays quiet until Play is called. For an unknown clip name the
    // source's clip is null, so such a source must not be passed to ChannelOf.
    AudioSource& Source(const std::string& name, const char* clip, Object* parent = nullptr) {
        auto& source = engine::CreateObject(name, parent ? parent : root).AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.clip = engine::AudioClip::Load(clip);
        return source;
    }
    // Finds the channel by the sound buffer, not by the voice. Two sources with the same clip
    // would be mixed up, so tests that call this give each source its own clip.
    const FakeAudioOutput::Channel& ChannelOf(const AudioSource& source) {
        for (const auto& [index, channel] : device->channels) {
            if (channel.playing && channel.sound == &source.clip->Sound()) return channel;
        }
        throw std::logic_error("the source is not playing");
    }

    std::filesystem::path folder;
    platform::SteppedClock clock;
    // Members are destroyed in reverse order: audio goes before the engine, so the scene's sources
    // can outlive the audio system, and the clock outlives the engine that was built on it.
    engine::Engine engine{clock};
    FakeAudioOutput* device = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    Object* root = nullptr;
};

TEST_F(AudioTest, GroupsScaleTheirSourcesThroughExposedParameters) {
    engine::AudioMixer mixer;
    auto& music = mixer.AddGroup("Music");
    auto& sfx = mixer.AddGroup("SFX");
    mixer.ExposeVolume(mixer.Master(), "MasterVolume");
    mixer.ExposeVolume(music, "MusicVolume");
    mixer.ExposeVolume(sfx, "SFXVolume");

    AudioSource& theme = Source("theme", "theme");
    theme.output = music;
    theme.volume = 0.5f;
    theme.loop = true;
    AudioSource& tap = Source("tap", "tap");
    tap.output = sfx;
    theme.Play();
    tap.Play();
    EXPECT_TRUE(ChannelOf(theme).loop);
    // The music group is still at full gain here, so only the source's own 0.5 counts: 0.5 x 128 =
    // 64.
    EXPECT_EQ(ChannelOf(theme).volume, 64);

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -20.0f));
    Frame();
    EXPECT_EQ(ChannelOf(theme).volume, 6);  // 0.5 x 0.1 of 128
    EXPECT_EQ(ChannelOf(tap).volume, 128);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -20.0f);

    // Master lies above both groups, so its floor value silences both sources while their own
    // settings stay as they were.
    mixer.SetFloat("MasterVolume", -80.0f);
    Frame();
    EXPECT_EQ(ChannelOf(theme).volume, 0);
    EXPECT_EQ(ChannelOf(tap).volume, 0);
    mixer.SetFloat("MasterVolume", 0.0f);
    // Muting theme while Master returns to full shows the two apart: tap is back at 128 and theme
    // stays at 0.
    theme.mute = true;
    Frame();
    EXPECT_EQ(ChannelOf(theme).volume, 0);
    EXPECT_EQ(ChannelOf(tap).volume, 128);

    // Three calls are refused, and each logs one line: setting an unknown name, reading an unknown
    // name, and setting NaN. The NaN leaves the earlier 0 in place.
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("VoiceVolume").has_value());
    EXPECT_FALSE(mixer.SetFloat("SFXVolume", std::nanf("")));
    EXPECT_EQ(mixer.GetFloat("SFXVolume"), 0.0f);
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(AudioTest, AnIdleFrameLeavesTheDeviceAlone) {
    AudioSource& theme = Source("theme", "theme");
    theme.Play();
    Frame();
    // Counted after one frame, so that a volume sent while the sound starts is left out. Two
    // further frames without a change must then send nothing.
    const int calls = device->volumeCalls;
    Frame();
    Frame();
    EXPECT_EQ(device->volumeCalls, calls);
}

TEST_F(AudioTest, TwoSourcesCrossFade) {
    AudioSource& old = Source("old", "theme");
    AudioSource& fresh = Source("fresh", "warning");
    old.loop = fresh.loop = true;
    fresh.volume = 0.0f;
    old.Play();
    fresh.Play();
    // Quarter steps of 128 are whole numbers, such as 96 + 32 at step 1, so the sum is exact. At
    // step 4 the old source is at 0, and ChannelOf would throw if silence had ended its voice.
    for (int step = 1; step <= 4; ++step) {
        old.volume = 1.0f - step * 0.25f;
        fresh.volume = step * 0.25f;
        Frame();
        EXPECT_EQ(ChannelOf(old).volume + ChannelOf(fresh).volume, 128) << "step " << step;
    }
    EXPECT_EQ(ChannelOf(fresh).volume, 128);
    EXPECT_TRUE(old.IsPlaying());  // silent, but still running until its owner stops it
    old.Stop();
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(AudioTest, HidingAnObjectEndsItsSound) {
    Object& holder = engine::CreateObject("holder", root);
    AudioSource& theme = Source("theme", "theme", &holder);
    // The one-shot and the source's own clip take a channel each, so hiding the holder has two
    // voices to end.
    theme.PlayOneShot(engine::AudioClip::Load("tap"));
    theme.Play();
    EXPECT_EQ(device->Playing(), 2);

    holder.SetActive(false);
    EXPECT_FALSE(theme.IsPlaying());
    EXPECT_EQ(device->Playing(), 0);
    theme.Play();  // a hidden source does not start
    EXPECT_EQ(device->Playing(), 0);

    // Set only after the ignored Play, so the sound that starts next comes from the object being
    // shown again and not from that call.
    theme.playOnAwake = true;
    holder.SetActive(true);
    EXPECT_TRUE(theme.IsPlaying());
    engine::GetWorld().DestroyImmediate(holder);
    EXPECT_EQ(device->Playing(), 0);
    // Runs a frame after the source is gone; TearDown then checks that it raised no fault.
    Frame();
}

TEST_F(AudioTest, PauseKeepsTheVoiceAndOneShotsOverlap) {
    AudioSource& source = Source("source", "theme");
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());

    auto tap = engine::AudioClip::Load("tap");
    source.PlayOneShot(tap, 0.5f);
    source.PlayOneShot(tap, 0.5f);
    // The source's own clip and two overlapping one-shots of the same clip make three voices.
    EXPECT_EQ(device->Playing(), 3);
    source.volume = 0.5f;
    Frame();
    // Channel 0 holds the source's own clip and channel 1 the first one-shot. Its scale of 0.5 is
    // multiplied by the source's new volume: 0.5 x 0.5 x 128 = 32, so a volume change also reaches
    // one-shots already running.
    EXPECT_EQ(device->channels[1].volume, 32);
    source.Stop();
    EXPECT_EQ(device->Playing(), 0);
}

TEST_F(AudioTest, AnUnknownClipIsLoggedOnceAndSkipped) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(engine::AudioClip::Load("trumpet"), nullptr);
    EXPECT_EQ(engine::AudioClip::Load("trumpet"), nullptr);
    // A name that leads out of the clip folder is refused before the output is asked. It logs a
    // line of its own, the second, but does not count in loads.
    EXPECT_EQ(engine::AudioClip::Load("../theme"), nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("trumpet"), std::string::npos);

    AudioSource& source = Source("source", "trumpet");
    source.Play();  // no clip: silent, no fault
    EXPECT_FALSE(source.IsPlaying());

    auto theme = engine::AudioClip::Load("theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(engine::AudioClip::Load("theme"), theme);  // loaded once
    // 1.5 is the length the fake gives to every clip it loads.
    EXPECT_DOUBLE_EQ(theme->Length(), 1.5);
    EXPECT_EQ(device->loads, 2);  // each name reaches the disk once, known or not
}

TEST_F(AudioTest, TheListenerEnabledLastIsActive) {
    auto& first = engine::CreateObject("camera", root).AddComponent<engine::AudioListener>();
    EXPECT_EQ(engine::AudioListener::Active(), &first);
    Object& kept = engine::CreateObject("kept", root);
    auto& second = kept.AddComponent<engine::AudioListener>();
    EXPECT_EQ(engine::AudioListener::Active(), &second);
    EXPECT_EQ(engine::AudioListener::EnabledCount(), 2);
    // Hiding the object disables its listener, and the one enabled before it becomes active again.
    kept.SetActive(false);
    EXPECT_EQ(engine::AudioListener::Active(), &first);
}

TEST_F(AudioTest, SourcesOutlivingTheSystemGoQuiet) {
    AudioSource& source = Source("source", "theme");
    source.Play();
    // This destroys the fake output as well, so device dangles from here on and the test asks only
    // the source.
    audio.reset();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();  // no audio running: nothing happens
    source.Stop();
}

}  // namespace
