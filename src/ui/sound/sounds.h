#pragma once
// One row of the sound service's table, and how a new music track takes over from the one that plays.
//
// Several rows may share a name: all of them play. A row whose clip could not be loaded plays silence.

#include <memory>

#include "art/sounds/game_sounds.h"
#include "engine/audio/audio_clip.h"

namespace ui {

using art::AllGameAudioNames;
using art::AudioType;

enum class AudioTransitionEffect { CrossFadeEffect = 0, BluntEffect = 1 };

struct Sounds {
    AllGameAudioNames audioName = AllGameAudioNames::MainBGThemeMusic;
    std::shared_ptr<const engine::AudioClip> audioClip;
    AudioType audioType = AudioType::SFX;
};

}  // namespace ui
