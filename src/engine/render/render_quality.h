/*
 * Turns a quality level into a shadow map size and a sample count, and declares the parser that
 * gives no value for an unknown name.
 */
#pragma once
// The three quality levels, switchable while running.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class RenderQuality : std::uint8_t { Low, Medium, High };

struct QualitySettings {
    int shadowMapSize;  // 0: no shadows
    int samples;        // multisampling
};

constexpr QualitySettings SettingsFor(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low:
            return {0, 0};
        case RenderQuality::Medium:
            return {1024, 2};
        case RenderQuality::High:
            break;
    }
    // High's settings, and also those for a value outside the enum.
    return {2048, 4};
}

std::optional<RenderQuality> ParseQuality(std::string_view name);

}  // namespace engine
