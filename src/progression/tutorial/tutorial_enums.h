#pragma once
// The tutorial's kinds: where a step's guide stands, how a step reaches its target, which component a listed
// object loses while the tutorial runs, and how the camera eases to a target.

#include <cstdint>

namespace EnumData {

enum class TutorialGuide : std::uint8_t { None = 0, Left = 1, Right = 2 };
enum class TranslationEnum : std::uint8_t { None = 0, Move_Camera = 1, Move_Arrow = 2 };
enum class ComponentsToDisable : std::uint8_t { BoxCollider = 0, MeshCollider = 1, Button = 2 };
enum class TranlationEffect : std::uint8_t { Smooth = 0, Elastic = 1 };

}  // namespace EnumData
