/*
 * Turns a game sound name or a named clip into a loaded AudioClip by finding its file in the sound
 * table first; a failed lookup returns null without calling Load.
 */
#include "art/sounds/game_clips.h"

#include "engine/base/log.h"

namespace art {

std::shared_ptr<const engine::AudioClip> LoadGameClip(AllGameAudioNames name) {
    const GameSound* sound = FindGameSound(name);
    if (sound == nullptr) {
        engine::LogError("sounds: no sound is defined for value {}", static_cast<int>(name));
        return nullptr;
    }
    return engine::AudioClip::Load(sound->file);
}

std::shared_ptr<const engine::AudioClip> LoadNamedClip(std::string_view name) {
    const auto file = NamedClipFile(name);
    return file ? engine::AudioClip::Load(*file) : nullptr;
}

}  // namespace art
