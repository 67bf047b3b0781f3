/*
 * A clip is a name with shared sound data, and loading one by name is left to the running
 * AudioSystem.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "platform/audio/audio_output.h"

namespace engine {

// `sound` must not be null, since Length and Sound dereference it without a check.
AudioClip::AudioClip(std::string name, std::shared_ptr<const platform::SoundBuffer> sound)
    : name_(std::move(name)), sound_(std::move(sound)) {}

double AudioClip::Length() const { return sound_->Seconds(); }

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    if (AudioSystem* audio = Audio()) return audio->LoadClip(name);
    LogError("audio: clip '{}' asked for with no audio running", name);
    return nullptr;
}

}  // namespace engine
