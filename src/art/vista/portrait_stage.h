#pragma once
// The little stage a building's picture is taken on: a grassy hill with a path down from the door, clumps of
// pines and broadleaves behind and beside it, snowy mountains in the haze and the sky, and a camera that frames
// the building from the front (pitch 17 degrees, vertical view 24, 55 m off, fog from 60 to 170 m).
// It stands far from everything else, so no other camera sees it and its camera sees nothing else.
// A troop kind or a hero stands on the same hilltop, with the camera drawn in close: a low view from the front
// that fits the figure's height, with the woods behind it in the haze.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "art/army/army_models.h"
#include "engine/base/handle.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace art {

// Where stages stand: well beyond the city's and the map's far planes.
inline constexpr glm::vec3 kPortraitStagePlace{6000.0f, 0.0f, 6000.0f};

struct PortraitStage {
    engine::Handle<engine::Object> root;    // everything of the stage
    engine::Handle<engine::Camera> camera;  // "Portrait Camera", clearing to the sky gradient
    engine::Handle<engine::Object> spot;    // the hilltop the building stands on
    std::string building;                   // the building, troop kind or hero standing there now; empty: none
    std::string shown;                      // what stands there, with its kind ("troop:infantry_knights")
};

// Builds the stage under `parent` at `place` (in `parent`'s space), hidden and with no building yet. Give the
// camera its target (Camera::DrawInto) before showing the stage.
PortraitStage BuildPortraitStage(engine::Object& parent, glm::vec3 place = kPortraitStagePlace);
// Puts `building` (a name of BuildingNames()) on the hilltop in place of the one there, and frames it. An
// unknown name shows the plain house that BuildBuildingModel gives for it. The old model goes at once.
void ShowOnStage(PortraitStage& stage, std::string_view building);
// Puts a troop kind (by catalogue id), or a hero in a pose (by stats key), on the hilltop and frames it close up.
void ShowTroopOnStage(PortraitStage& stage, std::string_view troopId);
void ShowHeroOnStage(PortraitStage& stage, std::string_view heroId, HeroPose pose);
// The key `shown` takes for each.
std::string StageKey(std::string_view kind, std::string_view id, int pose = 0);

}  // namespace art
