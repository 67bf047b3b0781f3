/*
 * Start records the object's world coordinate on the chosen axis, and Update moves that coordinate
 * along a triangle wave of game time.
 */
#include "ui/effects/position_ping_pong.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/motion_math.h"

namespace ui {

void PositionPingPong::Start() {
    min = Owner().WorldPosition()[static_cast<int>(pingPongAxis)];
    max = min + oscillationDistance;
}

void PositionPingPong::Update() {
    glm::vec3 position = Owner().WorldPosition();
    // Distance 1 at speed 1 takes one second out and one back; a distance of 0 or less stays at
    // min.
    position[static_cast<int>(pingPongAxis)] =
        min + PingPong(static_cast<float>(engine::Time().time) * oscillationSpeed, max - min);
    Owner().SetWorldPosition(position);
}

}  // namespace ui
