/*
 * Gives each test an engine whose time moves only when Frame advances the clock, so fades and clip
 * lengths take a known number of frames. SetUp writes the clip files before the audio system
 * receives their folder, then loads a scene and opens the preferences. TearDown fails a test that
 * caused an engine fault and removes the folder. A service from MakeManager starts in the next
 * frame, which leaves a test room to change its fields first.
 */
#pragma once
// A running engine with an audio system on a recording output, a clip file for every game sound, a
// preferences file, and a kept object that carries the sound service.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "art/sounds/game_sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/fake_audio_output.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/system/clock.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_manager_template.h"

namespace testing_sound {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetFaultCount();
        // The process id keeps test programs that run at the same time out of each other's files.
        folder = std::filesystem::temp_directory_path() / ("vh_sound_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        for (const art::GameSound& sound : art::GameSounds()) Touch(sound.file);
        for (const art::NamedClip& clip : art::NamedClips()) Touch(clip.file);
        auto made = std::make_unique<testing_audio::FakeAudioOutput>();
        // The pointer is taken before ownership moves to the audio system, and it is good only as
        // long as that system lives.
        device = made.get();
        audio = std::make_unique<engine::AudioSystem>(engine, std::move(made), folder);
        engine.GetWorld().RegisterScene(0, "sound", [this](engine::Scene& scene) { root = &scene.CreateRoot("root"); });
        engine.GetWorld().LoadScene(0);
        Frame();
        Frame();
        OpenPreferences();
    }
    void TearDown() override {
        // A test's log sink may capture its local variables, which are gone by now.
        engine::SetLogSink(nullptr);
        EXPECT_EQ(engine::FaultCount(), 0);
        preferences.reset();
        std::filesystem::remove_all(folder);
    }

    void Touch(std::string_view file) { std::ofstream(folder / (std::string(file) + ".wav")) << "x"; }
    void OpenPreferences() {
        // The old object is closed before the new one opens the same file, so any pointer to the
        // old one ends here.
        preferences.reset();
        preferences = std::make_unique<platform::Preferences>(folder / platform::Preferences::kFileName);
    }
    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame();
    }
    void Frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that falls just under a whole
        // number does not lose one: 2.2 seconds are 132 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) Frame();
    }
    // A new kept object with the service; it starts in the next frame.
    ui::SoundManager& MakeManager() {
        engine::Object& kept = engine::CreateObject("MakeSingleton");
        engine.GetWorld().KeepAcrossLoads(kept);
        ui::SoundManager& made = ui::MakeSoundManager(kept, preferences.get());
        made.setQualityLevel = [this](engine::RenderQuality quality) { applied = static_cast<int>(quality); };
        return made;
    }
    engine::Object& Music(ui::SoundManager& manager) { return manager.musicAudioSourceObject.Get(); }
    engine::Object& Effects(ui::SoundManager& manager) { return manager.effectsAudioSourceObject.Get(); }
    engine::AudioSource& SourceOf(engine::Object& holder, std::size_t index) {
        return holder.Child(index).Require<engine::AudioSource>();
    }
    // Children not yet asked to go.
    static std::size_t Live(const engine::Object& holder) {
        std::size_t count = 0;
        for (const engine::Object& child : holder.Children()) count += child.PendingDestroy() ? 0 : 1;
        return count;
    }
    static const std::string& ClipOf(const engine::AudioSource& source) { return source.clip->Name(); }

    std::filesystem::path folder;
    platform::SteppedClock clock;
    // Holds on to the clock, so it is declared after it and destroyed before it; the audio system
    // in turn goes before the engine.
    engine::Engine engine{clock};
    testing_audio::FakeAudioOutput* device = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<platform::Preferences> preferences;
    engine::Object* root = nullptr;
    // -1 means that no quality has been applied since a test last reset it.
    int applied = -1;
};

}  // namespace testing_sound
