/*
 * Builds the mixer on the heap, so the mixer that the group pointers belong to stays put when the
 * GameMixer is moved.
 */
#include "art/sounds/game_mixer.h"

namespace art {

GameMixer MakeGameMixer() {
    GameMixer made{std::make_unique<engine::AudioMixer>()};
    engine::AudioMixer& mixer = *made.mixer;
    made.music = &mixer.AddGroup("Music");
    made.sfx = &mixer.AddGroup("SFX");
    mixer.ExposeVolume(mixer.Master(), kMasterMixerVolume);
    mixer.ExposeVolume(*made.music, kMusicMixerVolume);
    mixer.ExposeVolume(*made.sfx, kSfxMixerVolume);
    return made;
}

}  // namespace art
