#pragma once
// The mixer's volume rule: decibels to linear gain, and gain to the device's volume steps.
//
// -80 dB and below is silence (gain 0), 0 dB is full (gain 1); every 20 dB is a factor of ten. Gains above 1
// (up to +20 dB) are allowed in the mixer, but the device cannot play louder than its top step.

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_output.h"

namespace engine {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kLoudestDecibels = 20.0f;

inline float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // also NaN
    return std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20.0f);
}

inline float GainToDecibels(float gain) {
    if (!(gain > 0.0f)) return kSilentDecibels;
    return std::clamp(20.0f * std::log10(gain), kSilentDecibels, kLoudestDecibels);
}

// The device step for a gain: 0 for silence, platform::kMaxAudioVolume for gain 1 or more. Any audible gain
// keeps at least one step, so a quiet fade does not end early.
inline int GainToVolumeSteps(float gain) {
    if (!(gain > 0.0f)) return 0;
    const float steps = gain * static_cast<float>(platform::kMaxAudioVolume);
    return std::clamp(static_cast<int>(std::lround(steps)), 1, platform::kMaxAudioVolume);
}

}  // namespace engine
