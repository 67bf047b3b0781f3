#pragma once
// The game's vocabulary: one namespace of enumerations that each topic extends in its own header. Where a value
// travels to the server it travels as its name, so the names are part of the protocol, letter for letter.

#include "engine/json/json_fields.h"

namespace EnumData {

// The three scenes, by build index.
enum class SceneName { LoadingScene = 0, AuthenticationScene = 1, GameplayScene = 2 };
VH_JSON_ENUM(SceneName, LoadingScene, AuthenticationScene, GameplayScene)

// Whether data came by push or by request.
enum class DataOriginator { Socket = 0, API = 1 };
VH_JSON_ENUM(DataOriginator, Socket, API)

}  // namespace EnumData
