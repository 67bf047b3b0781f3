#pragma once
// The game's mixer: "Music" and "SFX" under the master, each volume exposed in decibels under the names that
// the sound settings use.

#include <memory>

#include "engine/audio/audio_mixer.h"

namespace art {

inline constexpr const char* kMasterMixerVolume = "MasterMixerVolume";
inline constexpr const char* kMusicMixerVolume = "MusicMixerVolume";
inline constexpr const char* kSfxMixerVolume = "SFXMixerVolume";

struct GameMixer {
    std::unique_ptr<engine::AudioMixer> mixer;
    engine::AudioMixerGroup* music = nullptr;
    engine::AudioMixerGroup* sfx = nullptr;
};

GameMixer MakeGameMixer();

}  // namespace art
