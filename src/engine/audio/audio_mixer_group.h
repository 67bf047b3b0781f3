#pragma once
// One bus of an AudioMixer: sources that name it as their output are scaled by its volume and by the volumes
// of all the groups above it. Owned by its mixer; sources hold a Handle, so a group that is gone scales nothing.

#include <string>

#include "engine/base/handle.h"

namespace engine {

class AudioMixerGroup final : public detail::Tracked {
public:
    AudioMixerGroup(std::string name, const AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& Name() const { return name_; }
    const AudioMixerGroup* Parent() const { return parent_; }
    float VolumeDecibels() const { return volumeDecibels_; }
    void SetVolumeDecibels(float decibels) { volumeDecibels_ = decibels; }
    // Linear gain of this group and everything above it.
    float Gain() const;

private:
    std::string name_;
    const AudioMixerGroup* parent_;
    float volumeDecibels_ = 0.0f;
};

}  // namespace engine
