#pragma once
// A tree of groups under "Master", with named parameters that set a group's volume in decibels.
//
// The game's settings speak to the mixer only through the exposed names ("MusicMixerVolume"), so the sliders
// never need to know how the groups are laid out. An unknown name, or a value that is not a number, is
// logged and changes nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer_group.h"

namespace engine {

class AudioMixer {
public:
    AudioMixer();

    AudioMixerGroup& Master() const { return *groups_.front(); }
    // A new group under `parent` (the master when null).
    AudioMixerGroup& AddGroup(std::string name, const AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Makes the group's volume settable by name.
    void ExposeVolume(const AudioMixerGroup& group, std::string name);
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
