#pragma once
// A colour of the art: straight alpha, components 0 to 1, in sRGB as look.md writes them.

#include <algorithm>
#include <cstdint>

namespace art {

struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // 0xRRGGBB, as in look.md.
    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Packed for engine::UiVertex: r in the low byte.
    std::uint32_t Packed() const {
        auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
    }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour Mix(const Colour& from, const Colour& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A vertical gradient, top to bottom (look.md writes it "top/bottom").
struct Gradient {
    Colour top;
    Colour bottom;
    constexpr Colour At(float t) const { return Mix(top, bottom, std::clamp(t, 0.0f, 1.0f)); }
};

}  // namespace art
