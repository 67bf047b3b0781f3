/*
 * Keeps a list of sources and a cache of clips around one output device, and brings the volumes up
 * to date through an end-of-frame hook. Sources are listed by raw pointer, so one must be
 * discharged before it dies; the destructor in turn detaches those still listed. Instances chain
 * through `running` and `previous_`, so they must go in the reverse order of their making.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/audio/audio_output.h"

namespace engine {
namespace {

AudioSystem* running = nullptr;

// Clip names are file names in one folder: nothing that could lead out of it.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    // A NUL is refused because file calls that take C strings stop at it, so the rest of the name,
    // ".wav" included, would be lost.
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

AudioSystem* Audio() { return running; }

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<platform::AudioOutput> output,
                         std::filesystem::path clipFolder)
    : engine_(engine), output_(std::move(output)), clipFolder_(std::move(clipFolder)), previous_(running) {
    running = this;
    sources_.reserve(64);
    hook_ = engine_.AddHook(FrameHook::EndOfFrame, [this] { ApplyVolumes(); });
}

AudioSystem::~AudioSystem() {
    engine_.RemoveHook(hook_);
    // Detached sources must not come back to a dying system; the hook is already gone, so no
    // volume pass can start either.
    for (AudioSource* source : sources_) source->Detach();
    running = previous_;
}

bool AudioSystem::Muted() const { return output_->Muted(); }

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view name) {
    const std::string key(name);
    if (auto found = clips_.find(key); found != clips_.end()) return found->second;
    std::shared_ptr<const AudioClip> clip;
    if (!IsPlainName(name)) {
        LogError("audio: '{}' is not a clip name; skipped", name);
    } else {
        const std::filesystem::path file = clipFolder_ / (key + ".wav");
        std::string error;
        if (auto sound = output_->Load(file, error)) {
            clip = std::make_shared<AudioClip>(key, std::move(sound));
        } else {
            LogError("audio: no clip '{}' ({}: {}); skipped", name, file.string(), error);
        }
    }
    clips_.emplace(key, clip);  // an unknown name is remembered too, so it is reported once
    return clip;
}

void AudioSystem::ApplyVolumes() {
    for (AudioSource* source : sources_) source->ApplyVolume();
}

void AudioSystem::Enlist(AudioSource& source) {
    // A source may enlist again while listed; a second entry would give it two volume passes a
    // frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Discharge(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace engine
