#pragma once
// Builds the sound service on the object kept across scene loads: the music and effects holders, the game's
// mixer with its three decibel parameters and two groups, and the table of every game sound.

#include "engine/scene/object.h"
#include "ui/sound/sound_manager.h"

namespace platform {
class Preferences;
}

namespace ui {

inline constexpr const char* kMusicHolderName = "MusicAudioSources";
inline constexpr const char* kEffectsHolderName = "EffectsAudioSources";

// `preferences` may be null (settings then last for the run). Clips load through the running audio system.
SoundManager& MakeSoundManager(engine::Object& owner, platform::Preferences* preferences);

}  // namespace ui

namespace ui {
class CheckForAudioListners;
// The listener check on the kept object, with its own listener on a child that it can switch off alone.
CheckForAudioListners& MakeAudioListenerCheck(engine::Object& owner);
}  // namespace ui
