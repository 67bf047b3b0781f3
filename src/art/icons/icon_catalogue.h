#pragma once
// Every icon the game draws, in one list: the name it is asked for by, where its shape comes from, its colours
// and turn. The atlas tool paints exactly this list and art::Icons hands out exactly these names, so adding an
// icon is one line in icon_catalogue.cpp and a rebuild.
//
// Most shapes are icons of the game-icons set (CC BY 3.0), under their own names; a few simple ones are drawn
// here, and turned copies (the arrows) take a source and an angle.

#include <cstdint>
#include <span>
#include <string_view>

#include "art/icons/colour.h"

namespace art {

// The fill gradients of look.md's icon list.
enum class IconTone : std::uint8_t { Cream, Amber, Gold, Food, Wood, Stone, Ore, Silver, Sky, Green, Red, Missing };

struct IconEntry {
    std::string_view name;    // what callers ask for
    std::string_view source;  // a game-icons name, or "drawn:<name>" for a shape of our own
    IconTone tone = IconTone::Cream;
    float turnDegrees = 0.0f;  // clockwise on screen, about the centre
};

std::span<const IconEntry> IconCatalogue();
// The entry of a name, or null.
const IconEntry* FindIconEntry(std::string_view name);
// Its place in the catalogue (the atlas cell); -1 for an unknown name.
int IconIndex(std::string_view name);
Gradient ToneGradient(IconTone tone);
// The SVG body of a "drawn:" shape, empty for an unknown one.
std::string_view DrawnIconBody(std::string_view source);

// The name of the visible stand-in that an unknown name gets.
constexpr std::string_view kMissingIcon = "missing";

}  // namespace art

// Names for the icons that screens use most, so that a typo is a compile error. Any catalogue name works too.
namespace icons {
inline constexpr std::string_view Food = "grain";
inline constexpr std::string_view Wood = "log";
inline constexpr std::string_view Stone = "stone-block";
inline constexpr std::string_view Ore = "ore";
inline constexpr std::string_view Silver = "metal-bar";
inline constexpr std::string_view Gold = "two-coins";
inline constexpr std::string_view LegendCoins = "coins";
inline constexpr std::string_view Power = "crossed-swords";
inline constexpr std::string_view Vip = "crown";
inline constexpr std::string_view Gift = "present";
inline constexpr std::string_view Location = "position-marker";
inline constexpr std::string_view Time = "sands-of-time";
inline constexpr std::string_view Shield = "checked-shield";
inline constexpr std::string_view MarchSize = "rally-the-troops";
inline constexpr std::string_view Build = "flat-hammer";
inline constexpr std::string_view SpeedUp = "fast-forward-button";
inline constexpr std::string_view Help = "shaking-hands";
inline constexpr std::string_view Chat = "chat-bubble";
inline constexpr std::string_view Map = "treasure-map";
inline constexpr std::string_view City = "medieval-gate";
inline constexpr std::string_view Quests = "scroll-unfurled";
inline constexpr std::string_view Items = "knapsack";
inline constexpr std::string_view Mail = "envelope";
inline constexpr std::string_view Alliance = "vertical-banner";
inline constexpr std::string_view More = "hamburger-menu";
inline constexpr std::string_view Monster = "boar";
inline constexpr std::string_view Hero = "visored-helm";
inline constexpr std::string_view Check = "check-mark";
inline constexpr std::string_view Cross = "cross";
inline constexpr std::string_view Plus = "plus";
inline constexpr std::string_view Minus = "minus";
inline constexpr std::string_view Back = "arrow-left";
inline constexpr std::string_view Forward = "arrow-right";
inline constexpr std::string_view Up = "arrow-up";
inline constexpr std::string_view Down = "arrow-down";
inline constexpr std::string_view Search = "magnifying-glass";
inline constexpr std::string_view Settings = "cog";
inline constexpr std::string_view Lock = "padlock";
inline constexpr std::string_view Timer = "stopwatch";
inline constexpr std::string_view Info = "info";
inline constexpr std::string_view Shop = "shop";
inline constexpr std::string_view Bookmark = "bookmark";
}  // namespace icons
