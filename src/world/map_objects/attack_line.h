#pragma once
// The line of one march on the map: a flat strip lying on the ground from the march's start to its end, red for
// an attack on its way, cyan for troops coming home. The placement takes it from its pool and sets it.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class WorldSprite;
}

namespace world {

// Blue is drawn full cyan: its green channel is saturated too.
enum class AttackLineColor : std::int32_t { Red = 0, Blue = 1 };

class AttackLine final : public engine::Component {
public:
    // The strip; it lies in this object's x-y plane, so the turn of SetLine lays it on the ground.
    engine::Handle<engine::WorldSprite> spriteRenderer;
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    float notifierTileSize = 0.24f;  // the strip's width across the line, cells
    float troopHeight = 0.04f;       // how far above its ends it lies
    bool isActive = false;           // drawn in the placement's current pass

    // Tints, sizes, places and turns the strip from `start` to `end`, marks it active and shows it.
    void SetLine(AttackLineColor color, glm::vec3 start, glm::vec3 end);
};

}  // namespace world
