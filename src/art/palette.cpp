/*
 * Converts colours between sRGB and linear light channel by channel with the standard piecewise
 * curve; Linear unpacks the hex before converting it.
 */
#include "art/palette.h"

#include <cmath>

namespace art {
namespace {
float ChannelToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ChannelToSrgb(float c) {
    // Negative light becomes 0, while values above 1 pass through uncapped.
    c = c < 0.0f ? 0.0f : c;
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
}  // namespace

glm::vec3 ToLinear(const glm::vec3& s) { return {ChannelToLinear(s.r), ChannelToLinear(s.g), ChannelToLinear(s.b)}; }
glm::vec3 ToSrgb(const glm::vec3& l) { return {ChannelToSrgb(l.r), ChannelToSrgb(l.g), ChannelToSrgb(l.b)}; }
glm::vec3 Linear(Hex hex) { return ToLinear(Srgb(hex)); }

}  // namespace art
