#pragma once
// The engine's sound: the output device, the loaded clips, and the pass that keeps every playing source at
// the volume of its own settings and its mixer group.
//
// One runs beside the Engine (made after it, gone before it) and is reached through engine::Audio(). The
// pass runs at the end of each frame, so volumes set during update, tasks or a cross-fade are heard in the
// same frame; it touches the device only when a volume step changes, and allocates nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class AudioOutput;
}

namespace engine {

class AudioClip;
class AudioSource;
class Engine;

class AudioSystem {
public:
    // `clipFolder` holds the clips as `<name>.wav`.
    AudioSystem(Engine& engine, std::unique_ptr<platform::AudioOutput> output, std::filesystem::path clipFolder);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    platform::AudioOutput& Output() const { return *output_; }
    bool Muted() const;
    // Loaded once and kept for the run. An unknown or malformed name is logged once and gives null.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view name);

    // The volume pass; the engine calls it at the end of every frame.
    void ApplyVolumes();

    // Sources join when they first play and leave when they are hidden or destroyed.
    void Enlist(AudioSource& source);
    void Discharge(AudioSource& source);

private:
    Engine& engine_;
    std::unique_ptr<platform::AudioOutput> output_;
    std::filesystem::path clipFolder_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    int hook_ = 0;
    AudioSystem* previous_ = nullptr;
};

// The running audio system, or null when there is none.
AudioSystem* Audio();

}  // namespace engine
