#include "world/map_objects/attack_line.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/log.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"

namespace world {
namespace {

// The turn whose forward (+z) looks along `forward`, its up as near the world's as it can be.
glm::quat LookRotation(glm::vec3 forward) {
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    if (glm::abs(glm::dot(z, up)) > 0.9999f) up = {0.0f, 0.0f, 1.0f};
    const glm::vec3 x = glm::normalize(glm::cross(up, z));
    const glm::vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

void AttackLine::SetLine(AttackLineColor color, glm::vec3 start, glm::vec3 end) {
    engine::WorldSprite* sprite = spriteRenderer.TryGet();
    if (sprite != nullptr) {
        // Channels beyond 1 saturate, so the two colours show full red and full cyan.
        if (color == AttackLineColor::Blue) sprite->color = glm::clamp(glm::vec4(0, 255, 255, 1), 0.0f, 1.0f);
        if (color == AttackLineColor::Red) sprite->color = glm::clamp(glm::vec4(255, 0, 0, 1), 0.0f, 1.0f);
    }
    startPoint = start;
    endPoint = end;
    const float length = glm::distance(start, end);
    if (sprite != nullptr) sprite->size = {length, notifierTileSize};
    engine::Object& owner = Owner();
    owner.SetWorldPosition((start + end) * 0.5f + glm::vec3(0.0f, troopHeight, 0.0f));
    if (length > 1e-5f) {
        owner.SetWorldRotation(LookRotation(end - start) * engine::QuatFromEuler({90.0f, 0.0f, -90.0f}));
    } else {
        engine::LogWarning("AttackLine: a march from a cell to itself has no direction");
    }
    isActive = true;
    owner.SetActive(true);
}

}  // namespace world
