#pragma once
// Loading the clips of the sound table: a game name or a named clip to its AudioClip. A name without a sound
// (the reserved value) or a clip the build did not make is logged and gives null.

#include <memory>
#include <string_view>

#include "art/sounds/game_sounds.h"
#include "engine/audio/audio_clip.h"

namespace art {

std::shared_ptr<const engine::AudioClip> LoadGameClip(AllGameAudioNames name);
// By a resource path such as "Audio/coin collection".
std::shared_ptr<const engine::AudioClip> LoadNamedClip(std::string_view name);

}  // namespace art
