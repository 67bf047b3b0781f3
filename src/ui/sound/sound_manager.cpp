/*
 * Plays music and effects from a table of sounds and keeps the volume, on/off and quality
 * settings. Start loads the settings and applies them through the same setters that later changes
 * use; these update the field and the preferences and ask for a delayed save. Music tracks are
 * children of one holder, newest last, and a cross-fade task lowers one while raising the next.
 * Effects get short-lived children of the other holder.
 */
#include "ui/sound/sound_manager.h"

#include <algorithm>

#include "art/sounds/game_mixer.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "platform/storage/preferences.h"

namespace ui {
namespace {

constexpr const char* kInitialMusicSource = "InitialMusicAudioSourceHolder";
constexpr const char* kMusicSource = "MusicAudioSourceHolder";
constexpr const char* kEffectSource = "SFXAudioSourceHolder";
constexpr const char* kCrossFadeTask = "CrossFade";
// Settings are written a moment after the last change, so that a dragged slider does not write every frame.
constexpr double kSaveDelaySeconds = 0.5;

// Gives null alike for an object that is gone, one on its way out and one without a source, so the
// fade needs a single test.
engine::AudioSource* LiveSource(const engine::Handle<engine::Object>& object) {
    engine::Object* found = object.TryGet();
    if (found == nullptr || found->PendingDestroy()) return nullptr;
    return found->GetComponent<engine::AudioSource>();
}

// The holder's first source not already on its way out: a fade that ended this frame has asked for its old
// track to go at the end of the frame, and a new track must not fade from that one.
engine::Object* FirstStandingChild(engine::Object& holder) {
    for (engine::Object& child : holder.Children()) {
        if (!child.PendingDestroy()) return &child;
    }
    return nullptr;
}

void StopAndDestroy(engine::Object& object) {
    // Stopped first, because the object itself stays until the end of the frame and could be heard
    // until then.
    if (auto* source = object.GetComponent<engine::AudioSource>()) source->Stop();
    engine::Destroy(object);
}

}  // namespace

void SoundManager::Start() {
    engine::Log("In START");
    bool on = true;
    float music = kDefaultMusicVolume;
    float sfx = kDefaultSfxVolume;
    int quality = kDefaultGraphicsQuality;
    if (preferences != nullptr) {
        on = preferences->GetInt(SOUND_STATE, 1) != 0;
        music = preferences->GetFloat(MUSIC_VOLUME, kDefaultMusicVolume);
        sfx = preferences->GetFloat(SFX_VOLUME, kDefaultSfxVolume);
        quality = static_cast<int>(preferences->GetInt(GRAPHICS_QUALITY, kDefaultGraphicsQuality));
    }
    SoundOnOffToggle(on);
    ChangeMusicVolume(music);
    ChangeSFXVolume(sfx);
    ChangeQuality(quality);
    // The theme comes last, so that the mixer levels are set before it starts.
    PlaySound(AllGameAudioNames::MainBGThemeMusic);
}

void SoundManager::PlaySound(AllGameAudioNames name) {
    // By index, on a copy of each row: a table changed while a sound starts cannot break the walk.
    for (std::size_t i = 0; i < allGameSounds.size(); ++i) {
        // The walk goes on after a match, so rows sharing a name all play.
        if (allGameSounds[i].audioName != name) continue;
        const Sounds sound = allGameSounds[i];
        if (sound.audioType == AudioType::Music) {
            LoadAudioWithEffects(sound);
        } else {
            LoadAudioWithoutEffects(sound);
        }
    }
}

void SoundManager::SoundOnOffToggle(bool status) {
    soundOn = status;
    if (preferences != nullptr) preferences->SetInt(SOUND_STATE, status ? 1 : 0);
    // Only the master level switches; the music and effect levels stay as they were set.
    SetMixer(art::kMasterMixerVolume, status ? kSoundOnDecibels : kSoundOffDecibels);
    SavePreferencesSoon();
}

void SoundManager::ChangeMusicVolume(float currentVolume) {
    musicVolume = currentVolume;
    if (preferences != nullptr) preferences->SetFloat(MUSIC_VOLUME, currentVolume);
    SetMixer(art::kMusicMixerVolume, currentVolume);
    SavePreferencesSoon();
}

void SoundManager::ChangeSFXVolume(float currentVolume) {
    sfxVolume = currentVolume;
    if (preferences != nullptr) preferences->SetFloat(SFX_VOLUME, currentVolume);
    SetMixer(art::kSfxMixerVolume, currentVolume);
    SavePreferencesSoon();
}

void SoundManager::ChangeQuality(int qualityIndex) {
    graphicsQuality = qualityIndex;
    if (preferences != nullptr) preferences->SetInt(GRAPHICS_QUALITY, qualityIndex);
    SavePreferencesSoon();
    constexpr int kHighest = static_cast<int>(engine::RenderQuality::High);
    if (qualityIndex < 0 || qualityIndex > kHighest) {
        engine::LogError("sound: graphics quality {} is no level (0 to {}); the current one stays", qualityIndex,
                         kHighest);
        return;
    }
    if (setQualityLevel) setQualityLevel(static_cast<engine::RenderQuality>(qualityIndex));
}

void SoundManager::ResetAllAudioSources() {
    engine::Log("ResetAllAudioSources");
    // A fade of the sources about to go would otherwise settle the next theme's fade at full volume.
    StopTask(kCrossFadeTask);
    for (const auto* holder : {&musicAudioSourceObject, &effectsAudioSourceObject}) {
        engine::Object* parent = holder->TryGet();
        if (parent == nullptr) continue;
        // Child 0 is taken until none is left, which needs each child gone at once: with the
        // deferred Destroy the count would not fall and the loop would not end.
        while (parent->ChildCount() > 0) {
            engine::Object& child = parent->Child(0);
            engine::Log("{}", child.Name());
            engine::GetWorld().DestroyImmediate(child);
        }
    }
}

engine::AudioSource& SoundManager::MakeMusicSource(engine::Object& holder, const char* name) {
    auto& source = engine::CreateObject(name, &holder).AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.output = musicMixer;
    return source;
}

void SoundManager::LoadAudioWithEffects(const Sounds& sound) {
    engine::Object* holder = musicAudioSourceObject.TryGet();
    if (holder == nullptr) {
        engine::LogError("sound: no music holder; music {} not played", static_cast<int>(sound.audioName));
        return;
    }
    if (audioTransitionEffect == AudioTransitionEffect::BluntEffect) {
        // With nothing to take over, the track gets a source of its own at full volume.
        engine::Object* playing = FirstStandingChild(*holder);
        engine::AudioSource* source =
            playing != nullptr ? playing->GetComponent<engine::AudioSource>() : &MakeMusicSource(*holder, kMusicSource);
        if (source == nullptr) {
            engine::LogError("sound: '{}' of the music holder has no source", playing->Name());
            return;
        }
        // The standing source is reused, so the new clip replaces the old one without a second
        // track.
        source->clip = sound.audioClip;
        source->output = musicMixer;
        source->loop = true;
        source->Play();
        return;
    }
    engine::Log("music holder has {} children", holder->ChildCount());
    engine::Object* previous = FirstStandingChild(*holder);
    if (previous == nullptr) {
        // A source without a clip stands in for the missing old track: its volume falls from 1 as
        // the fade expects, and the first track rises from silence.
        engine::AudioSource& initial = MakeMusicSource(*holder, kInitialMusicSource);
        initial.volume = 1.0f;
        previous = &initial.Owner();
    }
    // Made after the old one, it stands last among the children, and both clean-ups rely on that
    // to find the newest track.
    engine::AudioSource& next = MakeMusicSource(*holder, kMusicSource);
    next.clip = sound.audioClip;
    next.loop = true;
    next.volume = 0.0f;
    next.Play();
    // Handles, not pointers, as a track or this manager may be gone before the fade ends.
    engine::Handle<engine::Object> from(previous);
    auto cleanUp = [self = engine::Handle<SoundManager>(*this), from] {
        if (SoundManager* manager = self.TryGet()) manager->CleanUpAfterFade(from);
    };
    StartTask(CrossFadingEffectCoroutine(from, next.Owner(), fadeRate, cleanUp), kCrossFadeTask);
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
engine::Task SoundManager::CrossFadingEffectCoroutine(engine::Handle<engine::Object> from,
                                                      engine::Handle<engine::Object> to, float rate,
                                                      std::function<void()> onComplete) {
    if (engine::Object* initial = from.TryGet()) engine::Log("initialAudioSource: {}", initial->Name());
    while (true) {
        engine::AudioSource* old = LiveSource(from);
        engine::AudioSource* fresh = LiveSource(to);
        if (old == nullptr || fresh == nullptr) {
            // One side has gone, so there is nothing to balance: the newest track takes full
            // volume and the others go.
            KeepOnlyLatestTrack();
            co_return;
        }
        // The fall slows as it nears zero, so it is cut at 0.1; written with a not, the test ends
        // the fade for a NaN volume too.
        if (!(old->volume > 0.1f)) {
            old->volume = 0.0f;
            fresh->volume = 1.0f;
            if (onComplete) onComplete();
            co_return;
        }
        // The clamp keeps a long frame from driving the volume below zero. With rate 2 and frames
        // of 0.05 s, t = 0.1: old goes 1, 0.9, 0.81 while fresh goes 0, 0.1, 0.19, and after 22
        // steps old is under 0.1.
        const float t = std::clamp(rate * engine::Time().deltaTime, 0.0f, 1.0f);
        old->volume = old->volume * (1.0f - t);
        fresh->volume = 1.0f - old->volume;
        co_await engine::NextFrame{};
    }
}

void SoundManager::CleanUpAfterFade(const engine::Handle<engine::Object>& previous) {
    engine::Object* holder = musicAudioSourceObject.TryGet();
    if (holder == nullptr) return;
    // The usual pair loses just the old track. With three or more, as when a track starts during a
    // fade, the last is kept: of A, B, C the first two go.
    if (holder->ChildCount() < 3) {
        if (engine::Object* old = previous.TryGet()) StopAndDestroy(*old);
        return;
    }
    // Destroyed children stay in the list until the end of the frame, so the count and the indices
    // hold while the loop runs.
    for (std::size_t i = 0; i + 1 < holder->ChildCount(); ++i) StopAndDestroy(holder->Child(i));
}

void SoundManager::KeepOnlyLatestTrack() {
    engine::Object* holder = musicAudioSourceObject.TryGet();
    if (holder == nullptr) return;
    engine::AudioSource* latest = nullptr;
    // Counts down from the last child without wrapping below zero: three children give 2, 1, 0. A
    // child on its way out or without a source is passed over.
    for (std::size_t i = holder->ChildCount(); i-- > 0 && latest == nullptr;) {
        engine::Object& child = holder->Child(i);
        if (!child.PendingDestroy()) latest = child.GetComponent<engine::AudioSource>();
    }
    if (latest == nullptr) return;
    // A fade cut short may have left it at a lower level.
    latest->volume = 1.0f;
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        engine::Object& child = holder->Child(i);
        if (&child != &latest->Owner() && !child.PendingDestroy()) StopAndDestroy(child);
    }
}

void SoundManager::LoadAudioWithoutEffects(const Sounds& sound) {
    engine::Object* holder = effectsAudioSourceObject.TryGet();
    if (holder == nullptr) {
        engine::LogError("sound: no effects holder; effect {} not played", static_cast<int>(sound.audioName));
        return;
    }
    // Each effect gets a source of its own, so one does not cut off another.
    engine::Object& object = engine::CreateObject(kEffectSource, holder);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = sound.audioClip;
    source.output = sfxMixer;
    source.loop = false;
    source.volume = 1.0f;
    source.Play();
    // The object lives as long as its clip; with no clip the delay is zero.
    const double length = sound.audioClip ? sound.audioClip->Length() : 0.0;
    engine::Destroy(object, static_cast<float>(length));
}

void SoundManager::SetMixer(const char* parameter, float decibels) {
    if (!mainMixer) {
        engine::LogError("sound: no mixer for {}", parameter);
        return;
    }
    mainMixer->SetFloat(parameter, decibels);
}

void SoundManager::SavePreferencesSoon() {
    // A save already waiting covers this change, since the value is in the preferences by now:
    // changes at 0, 0.2 and 0.4 s give one write at about 0.5 s.
    if (preferences == nullptr || saving_.Running()) return;
    if (IsActiveAndEnabled()) saving_ = StartTask(SavePreferencesCor(), "SavePreferences");
    // No task is started while this component is inactive, so the save happens at once.
    if (!saving_.Running()) preferences->Save();
}

engine::Task SoundManager::SavePreferencesCor() {
    co_await engine::RealSeconds{kSaveDelaySeconds};
    if (preferences != nullptr) preferences->Save();
}

}  // namespace ui
