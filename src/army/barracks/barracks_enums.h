#pragma once
// Where the camera is in the barracks scene.

#include <cstdint>

#include "engine/json/json_enum_names.h"

namespace EnumData {

enum class CameraStateBarrack : std::int32_t { BarrackScene = 0, TroopSelectionWall = 1, TroopTrainingScreen = 2 };
VH_JSON_ENUM(CameraStateBarrack, BarrackScene, TroopSelectionWall, TroopTrainingScreen)

}  // namespace EnumData
