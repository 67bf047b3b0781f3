/*
 * Plays one main voice and a fixed number of overlapping one-shots on the audio system's output. A
 * source joins the system the first time it needs the device, and leaves it in OnDestroy or,
 * failing that, in its destructor. The clips being played are held beside their voices, and the
 * last gain applied is remembered so that ApplyVolume contacts the device only after a change.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/decibels.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {

// Only the settings are copied. Voices, one-shots and the link to the system start afresh, so a
// copy never controls the sounds of its original.
AudioSource::AudioSource(const AudioSource& other)
    : CloneableComponent(other),
      clip(other.clip),
      output(other.output),
      volume(other.volume),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() {
    // After OnDestroy the pointer is null, so the source is not discharged twice.
    if (system_ != nullptr) system_->Discharge(*this);
}

float AudioSource::Gain() const {
    if (mute) return 0.0f;
    const float group = output ? output->Gain() : 1.0f;
    // Volume is limited to 0 to 1 before the group scales it: 1.5 with a group gain of 0.5 gives
    // 0.5.
    return std::clamp(volume, 0.0f, 1.0f) * group;
}

platform::AudioOutput* AudioSource::Device() {
    if (system_ == nullptr) {
        system_ = Audio();
        if (system_ == nullptr) return nullptr;
        system_->Enlist(*this);
    }
    return &system_->Output();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        LogWarning("audio: {} is hidden and does not play", DebugName());
        return;
    }
    platform::AudioOutput* device = Device();
    if (device == nullptr || clip == nullptr) return;
    // Playing again restarts the sound, and stopping first gives up the old voice before a new one
    // is requested.
    device->Stop(voice_);
    const float gain = Gain();
    voice_ = device->Play(clip->Sound(), loop, GainToVolumeSteps(gain));
    playing_ = voice_ ? clip : nullptr;
    appliedGain_ = gain;
    if (!voice_) LogError("audio: every channel is busy; '{}' was not played", clip->Name());
}

void AudioSource::Stop() {
    if (system_ == nullptr) return;
    platform::AudioOutput& device = system_->Output();
    device.Stop(voice_);
    voice_ = {};
    playing_ = nullptr;
    StopOneShots(device);
}

void AudioSource::StopOneShots(platform::AudioOutput& device) {
    for (std::size_t i = 0; i < kOneShots; ++i) {
        device.Stop(oneShots_[i].voice);
        oneShots_[i] = {};
        oneShotClips_[i] = nullptr;
    }
}

void AudioSource::Pause() {
    // Affects only the main voice; one-shots carry on.
    if (system_ != nullptr) system_->Output().Pause(voice_);
}

void AudioSource::UnPause() {
    if (system_ != nullptr) system_->Output().Resume(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        LogWarning("audio: {} is hidden and plays no one-shot", DebugName());
        return;
    }
    platform::AudioOutput* device = Device();
    if (device == nullptr || oneShot == nullptr) return;
    // The slot of an ended one-shot, else the oldest, which is forgotten but allowed to finish.
    std::size_t slot = nextOneShot_;
    for (std::size_t i = 0; i < kOneShots; ++i) {
        if (!device->IsPlaying(oneShots_[i].voice)) {
            slot = i;
            break;
        }
    }
    // The search moves on from the slot just used, and the remainder wraps the last slot back to
    // 0.
    nextOneShot_ = (slot + 1) % kOneShots;
    // A negative scale becomes silence. The scale is kept with the voice so that ApplyVolume can
    // combine it with a later gain.
    const float scale = std::max(volumeScale, 0.0f);
    oneShots_[slot] = {device->Play(oneShot->Sound(), false, GainToVolumeSteps(Gain() * scale)), scale};
    oneShotClips_[slot] = oneShots_[slot].voice ? oneShot : nullptr;
    if (!oneShots_[slot].voice) LogError("audio: every channel is busy; '{}' was not played", oneShot->Name());
}

bool AudioSource::IsPlaying() const {
    if (system_ == nullptr) return false;
    const platform::AudioOutput& device = system_->Output();
    // A paused voice does not count as playing.
    return device.IsPlaying(voice_) && !device.IsPaused(voice_);
}

bool AudioSource::IsPaused() const { return system_ != nullptr && system_->Output().IsPaused(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip != nullptr) Play();
}

void AudioSource::OnDestroy() {
    // Stop needs the system, so it runs before the link is dropped.
    Stop();
    if (system_ != nullptr) system_->Discharge(*this);
    system_ = nullptr;
}

void AudioSource::ApplyVolume() {
    const float gain = Gain();
    if (gain == appliedGain_) return;
    appliedGain_ = gain;
    // Uses `system_` unchecked, so this may be called only while the source is attached.
    platform::AudioOutput& device = system_->Output();
    device.SetVolume(voice_, GainToVolumeSteps(gain));
    // A gain of 0.5 with a one-shot scale of 0.8 sets that voice from 0.4.
    for (const OneShot& shot : oneShots_) device.SetVolume(shot.voice, GainToVolumeSteps(gain * shot.scale));
}

// Forgets the voices and the system without calling either, unlike OnDestroy; a later Play
// attaches the source again through Device.
void AudioSource::Detach() {
    voice_ = {};
    playing_ = nullptr;
    oneShots_ = {};
    oneShotClips_ = {};
    system_ = nullptr;
}

}  // namespace engine
