/*
 * Awake settles which instance stays and which sources it uses; the switches then store a 0 or 1,
 * set the flag and mute or unmute the matching source, in that order. Without preferences or a
 * source the other steps still run. The coin clip is loaded when first played and then kept.
 */
#include "ui/sound/audio_manager.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "platform/storage/preferences.h"
#include "ui/navigation/object_generator.h"
#include "ui/sound/audio_constant.h"

namespace ui {

engine::Handle<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
    // A live instance other than this one wins, and this object goes; a handle whose object has
    // died lets the new one take over.
    if (instance.Alive() && instance.TryGet() != this) {
        engine::Destroy(Owner());
        return;
    }
    instance = *this;
    if (Owner().Parent() == nullptr) engine::GetWorld().KeepAcrossLoads(Owner());
    std::vector<engine::AudioSource*> sources;
    // Component order decides the roles: the first source plays music, the second effects. With
    // fewer than two, both handles stay as they were.
    for (const auto& component : Owner().Components()) {
        if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) sources.push_back(source);
    }
    if (sources.size() >= 2) {
        _musicSource = sources[0];
        _soundSource = sources[1];
    }
}

void AudioManager::PlayOneShotSound(std::string_view audioClip) {
    if (audioClip != AudioConstant::coinCollection) return;
    // A load that gave nothing is tried again at the next call.
    if (!coinCollection) coinCollection = ObjectGenerator::LoadAudio(audioClip);
    engine::AudioSource* source = _soundSource.TryGet();
    if (source == nullptr) {
        engine::LogError("audio: no effects source for '{}'", audioClip);
        return;
    }
    if (coinCollection) source->PlayOneShot(coinCollection);
}

void AudioManager::CheckSoundStatus() {
    if (preferences == nullptr) return;
    if (preferences->GetInt(AudioConstant::keySound, 0) == 0) muteAudio = true;
    if (preferences->GetInt(AudioConstant::keyMusic, 0) == 0) muteMusic = true;
}

void AudioManager::Store(const char* key, int value) {
    if (preferences == nullptr) return;
    preferences->SetInt(key, value);
    preferences->Save();
}

void AudioManager::MuteMusic() {
    Store(AudioConstant::keyMusic, 0);
    muteMusic = true;
    if (auto* source = _musicSource.TryGet()) source->mute = true;
}

void AudioManager::UnMuteMusic() {
    Store(AudioConstant::keyMusic, 1);
    muteMusic = false;
    if (auto* source = _musicSource.TryGet()) source->mute = false;
}

void AudioManager::MuteSound() {
    Store(AudioConstant::keySound, 0);
    muteAudio = true;
    if (auto* source = _soundSource.TryGet()) source->mute = true;
}

void AudioManager::UnMuteSound() {
    Store(AudioConstant::keySound, 1);
    muteAudio = false;
    if (auto* source = _soundSource.TryGet()) source->mute = false;
}

}  // namespace ui
