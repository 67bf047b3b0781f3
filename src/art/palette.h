/*
 * Keeps the palette as packed 0xRRGGBB integers and offers the conversions that turn them into
 * float colours. Srgb only splits and rescales the bytes, so its result is still sRGB; Linear
 * carries on from there through ToLinear, and ToSrgb is the way back. The constants are plain
 * integers, so nothing stops one being passed on unconverted: code that mixes or shades has to go
 * through Linear first.
 */
#pragma once
// The colours of the style guide, as written there (sRGB hex). Models take them linear: Linear(colors::Grass).

#include <cstdint>

#include <glm/glm.hpp>

namespace art {

using Hex = std::uint32_t;

// 0-1 sRGB channels of a hex colour.
constexpr glm::vec3 Srgb(Hex hex) {
    // Grass, 0x7DAE48, splits into 125, 174 and 72, giving about (0.49, 0.68, 0.28). Bits above
    // the low 24 are masked off, so an alpha byte would be dropped.
    return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f, float(hex & 0xFF) / 255.0f};
}
// The same colour in linear light, where models mix and shade.
glm::vec3 Linear(Hex hex);
// Both work on float channels, not on a packed hex. Neither caps its result at 1, so clamp before
// packing into bytes.
glm::vec3 ToLinear(const glm::vec3& srgb);
glm::vec3 ToSrgb(const glm::vec3& linear);

namespace colors {
// Land
inline constexpr Hex Grass = 0x7DAE48, GrassLight = 0xA3C455, GrassDark = 0x56923F, GrassShade = 0x35683A;
inline constexpr Hex Earth = 0xA07C50, EarthTop = 0xC9A76E, Path = 0xDFC794, PathEdge = 0xB5AE66;
inline constexpr Hex Sand = 0xE3D39C, Rock = 0x949890, RockDark = 0x5E6670, Snow = 0xF4F7FA;
// Water
inline constexpr Hex Foam = 0xE4F7EE, Shallow = 0x5CC9C4, Deep = 0x2479A8;
// Plants
inline constexpr Hex Pine = 0x2F7550, PineLight = 0x4A8F48, Leaf = 0x5FA33E, LeafLight = 0xB7D457;
inline constexpr Hex Autumn = 0xE5A036, Wheat = 0xEDC353;
// Walls
inline constexpr Hex Stone = 0xEDE2C6, Footing = 0xB8AE94, FootingTop = 0xCFC2A2, DarkStone = 0x78808A;
inline constexpr Hex Plaster = 0xF6E9CB, Timber = 0x654027, Plank = 0xB98549, Scaffold = 0xE0B06A;
inline constexpr Hex Dark = 0x2A2634;
// Roofs
inline constexpr Hex Royal = 0x3569BE, War = 0xBC3C34, Trade = 0xDB7A3C, Civic = 0x2E9E98, Slate = 0x4C546B;
inline constexpr Hex Gilt = 0xF7C43F;
// Unlit
inline constexpr Hex Window = 0xFFD070, Fire = 0xFF8A2A, FireCore = 0xFFE07A, Smoke = 0xC5C9D2;
// Sky and fog
inline constexpr Hex Fog = 0xBFDDE0, SkyTop = 0x6FB0E4, Sun = 0xFFE8BE, SkyAmbient = 0xA8CCFA;
inline constexpr Hex GroundAmbient = 0xB8AC88;
// Map
inline constexpr Hex MapLine = 0x24502A, Dome = 0x5ECCFF;
}  // namespace colors

// The interface's colours.
namespace ui_colors {
inline constexpr Hex InkTop = 0x32446A, InkBottom = 0x1A2440, Well = 0x101728, Edge = 0x141C2E;
inline constexpr Hex BrassLight = 0xF6E0A0, Brass = 0xC9A050, BrassDark = 0x86602A;
inline constexpr Hex ParchmentTop = 0xF3E6C6, ParchmentBottom = 0xE4D0A4, RowTop = 0xFFFAEA, RowBottom = 0xF8EDD2;
inline constexpr Hex TextOnInk = 0xFFF4DA, MutedOnInk = 0xB9C6E0, Own = 0xFFDD70, Ally = 0x8FD0FF, Foe = 0xFFA394;
inline constexpr Hex TextOnParchment = 0x38281A, MutedOnParchment = 0x6A5236, Gain = 0x22692E, Lack = 0xA32420;
// GoBottom has the same value as Gain above, but they are separate constants: changing one leaves
// the other as it was.
inline constexpr Hex GoTop = 0x35853A, GoBottom = 0x22692E, GoLip = 0x184F24;
inline constexpr Hex PlainTop = 0x3A74C4, PlainBottom = 0x27529A, PlainLip = 0x1C3C76;
inline constexpr Hex StopTop = 0xC8453A, StopBottom = 0x9C2A26, StopLip = 0x741D1D;
// GoldTop likewise repeats the value of Own.
inline constexpr Hex GoldTop = 0xFFDD70, GoldBottom = 0xEDA52C, GoldLip = 0xBC7418, GoldText = 0x38220A;
inline constexpr Hex Disabled = 0x6B7280, Overlay = 0x0C173C, RowRim = 0xC9B080;
inline constexpr Hex UnmetTop = 0xFFE6DC, UnmetBottom = 0xFAD2C4, IconOutline = 0x1A1420;
}  // namespace ui_colors

}  // namespace art
