#pragma once
// The client's one sound service: plays the game's named sounds and keeps the player's sound settings and the
// graphics quality.
//
// Music loops on a source under the music holder and cross-fades from the track that plays; effects play once
// on short-lived sources under the effects holder. Each setting is stored in the preferences and applied to the
// mixer's decibel parameters (or, for the quality, through `setQualityLevel`, which the host fills). It lives on
// the object kept across scene loads; MakeSoundManager builds it with its holders, mixer and table.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "engine/render/render_quality.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "ui/sound/sounds.h"

namespace platform {
class Preferences;
}

namespace ui {

class SoundManager final : public engine::Component {
public:
    // Preference keys, spelt as stored.
    static constexpr const char* SOUND_STATE = "SoundState";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr const char* GRAPHICS_QUALITY = "GraphicsQuality";

    static constexpr float kSoundOnDecibels = 0.0f;
    static constexpr float kSoundOffDecibels = -80.0f;
    static constexpr float kDefaultMusicVolume = -20.0f;
    static constexpr float kDefaultSfxVolume = 0.0f;
    static constexpr int kDefaultGraphicsQuality = 1;

    std::vector<Sounds> allGameSounds;
    std::shared_ptr<engine::AudioMixer> mainMixer;
    engine::Handle<engine::AudioMixerGroup> musicMixer;
    engine::Handle<engine::AudioMixerGroup> sfxMixer;
    engine::Handle<engine::Object> musicAudioSourceObject;
    engine::Handle<engine::Object> effectsAudioSourceObject;
    AudioTransitionEffect audioTransitionEffect = AudioTransitionEffect::CrossFadeEffect;
    float fadeRate = 1.0f;
    bool soundOn = true;
    float musicVolume = kDefaultMusicVolume;
    float sfxVolume = kDefaultSfxVolume;
    int graphicsQuality = kDefaultGraphicsQuality;

    // The host's preferences, which outlive every scene; without them the settings last for this run only.
    platform::Preferences* preferences = nullptr;
    // Sets the renderer's quality level; empty until the host fills it.
    std::function<void(engine::RenderQuality)> setQualityLevel;

    void Start() override;

    // Every table row of that name: music replaces the track, an effect plays once. A name without a row
    // plays nothing.
    void PlaySound(AllGameAudioNames name);
    void SoundOnOffToggle(bool status);
    void ChangeMusicVolume(float currentVolume);
    void ChangeSFXVolume(float currentVolume);
    // Levels 0 (low) to 2 (high); another index is stored, logged and not applied.
    void ChangeQuality(int qualityIndex);
    // Destroys every music and effect source at once (a game reload).
    void ResetAllAudioSources();

    void LoadAudioWithEffects(const Sounds& sound);
    void LoadAudioWithoutEffects(const Sounds& sound);
    // Fades `from` out and `to` in at `rate`, a step a frame with the first at once, then runs `onComplete`.
    engine::Task CrossFadingEffectCoroutine(engine::Handle<engine::Object> from, engine::Handle<engine::Object> to,
                                            float rate, std::function<void()> onComplete);

private:
    engine::AudioSource& MakeMusicSource(engine::Object& holder, const char* name);
    void CleanUpAfterFade(const engine::Handle<engine::Object>& previous);
    void KeepOnlyLatestTrack();
    void SetMixer(const char* parameter, float decibels);
    void SavePreferencesSoon();
    engine::Task SavePreferencesCor();

    engine::TaskHandle saving_;
};

}  // namespace ui
