/*
 * Sets up the sound service and the audio listener check on an owner object, creating the child
 * objects that each one works through.
 */
#include "ui/sound/sound_manager_template.h"

#include "art/sounds/game_clips.h"
#include "art/sounds/game_mixer.h"
#include "engine/audio/audio_listener.h"
#include "ui/sound/check_for_audio_listners.h"

namespace ui {

SoundManager& MakeSoundManager(engine::Object& owner, platform::Preferences* preferences) {
    engine::Object& music = owner.AddChild(kMusicHolderName);
    engine::Object& effects = owner.AddChild(kEffectsHolderName);
    art::GameMixer mixer = art::MakeGameMixer();

    auto& manager = owner.AddComponent<SoundManager>();
    manager.musicMixer = mixer.music;
    manager.sfxMixer = mixer.sfx;
    // `mixer` ends with this function, so its share in the game mixer passes to the manager here.
    manager.mainMixer = std::move(mixer.mixer);
    manager.musicAudioSourceObject = music;
    manager.effectsAudioSourceObject = effects;
    manager.preferences = preferences;
    // Rows go in one by one in table order, repeated names included.
    for (const art::GameSound& row : art::GameSounds()) {
        manager.allGameSounds.push_back({row.name, art::LoadGameClip(row.name), row.type});
    }
    return manager;
}

CheckForAudioListners& MakeAudioListenerCheck(engine::Object& owner) {
    engine::Object& kept = owner.AddChild("SingletonAudioListener");
    auto& check = owner.AddComponent<CheckForAudioListners>();
    check.singletonAudioListner = kept.AddComponent<engine::AudioListener>();
    // The kept listener starts out as the active one too.
    check.activeListners = check.singletonAudioListner;
    return check;
}

}  // namespace ui
