/*
 * Owns the groups and lets callers set their volumes through exposed names. Gains are worked out
 * along the parent chain when asked for and not stored, so a change to a group also counts for the
 * groups below it at their next Gain call.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/audio/decibels.h"
#include "engine/base/log.h"

namespace engine {

float AudioMixerGroup::Gain() const {
    // Factors multiply up to the root: a group at 0.5 under a master at 0.5 gives 0.25.
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
        gain *= DecibelsToGain(group->volumeDecibels_);
    }
    return gain;
}

// Master() returns the first entry, so this group must stay at the front.
AudioMixer::AudioMixer() { groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr)); }

AudioMixerGroup& AudioMixer::AddGroup(std::string name, const AudioMixerGroup* parent) {
    // Groups are held by pointer, so growing the list leaves parent links, parameters and returned
    // references valid.
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : &Master()));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    // With duplicate names, the group added first is found.
    for (const auto& group : groups_) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(const AudioMixerGroup& group, std::string name) {
    for (const auto& owned : groups_) {
        if (owned.get() != &group) continue;
        parameters_.push_back({std::move(name), owned.get()});
        return;
    }
    LogError("audio: group '{}' is not part of this mixer; '{}' is not exposed", group.Name(), name);
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& parameter : parameters_) {
        if (parameter.name == name) return &parameter;
    }
    LogError("audio: the mixer exposes no parameter '{}'", name);
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return false;
    // Must come before the clamp, which would let NaN through because every comparison with it is
    // false.
    if (std::isnan(decibels)) {
        LogError("audio: '{}' was given a value that is not a number; kept at {} dB", name,
                 parameter->group->VolumeDecibels());
        return false;
    }
    parameter->group->SetVolumeDecibels(std::clamp(decibels, kSilentDecibels, kLoudestDecibels));
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return std::nullopt;
    return parameter->group->VolumeDecibels();
}

}  // namespace engine
