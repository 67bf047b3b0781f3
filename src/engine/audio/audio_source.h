#pragma once
// Plays clips from an object: one main clip (Play, Stop, looping or not) and any number of overlapping
// one-shots, all at `volume` times the gain of the output group.
//
// Settings are plain fields and take effect at once, except `loop`, which the next Play uses. Like every
// other piece of an object's work, sound ends when the object is hidden or destroyed, and a source on a hidden
// object does not start. With playOnAwake the clip starts each time the source is shown.

#include <array>
#include <memory>

#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/component.h"
#include "platform/audio/audio_output.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource final : public CloneableComponent<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    Handle<AudioMixerGroup> output;
    float volume = 1.0f;  // 0 to 1
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` over whatever plays, at volume times `volumeScale`; Stop ends it too.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    // The main clip is playing (not paused, not ended).
    bool IsPlaying() const;
    bool IsPaused() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    // For the AudioSystem.
    void ApplyVolume();
    void Detach();

private:
    struct OneShot {
        platform::Voice voice;
        float scale = 1.0f;
    };
    static constexpr std::size_t kOneShots = 8;

    float Gain() const;
    platform::AudioOutput* Device();
    void StopOneShots(platform::AudioOutput& device);

    AudioSystem* system_ = nullptr;  // set while enlisted; the system clears it when it goes first
    platform::Voice voice_;
    std::shared_ptr<const AudioClip> playing_;  // keeps the clip's samples alive while they sound
    std::array<OneShot, kOneShots> oneShots_{};
    std::array<std::shared_ptr<const AudioClip>, kOneShots> oneShotClips_{};
    std::size_t nextOneShot_ = 0;
    float appliedGain_ = -1.0f;
};

}  // namespace engine
