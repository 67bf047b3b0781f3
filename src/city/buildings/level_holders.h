#pragma once
// The parts of a building object that show its state: the level badge over the roof with its label and ring, the
// event animation (treasury gold ready, wounded waiting) and the colliders that make the building tappable.

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Label;
class MeshCollider;
class Object;
}  // namespace engine

namespace city {

// A part that the event animation turns, and the turn it goes back to when the animation stops.
struct RotatingObject {
    glm::vec3 presetRotaion{0.0f};  // Euler angles, degrees
    engine::Handle<engine::Object> rotatingObject;
};

class LevelHolders final : public engine::Component {
public:
    engine::Handle<engine::Label> levelTextUI;
    engine::Handle<engine::Image> levelBg;
    engine::Handle<engine::Image> levelCircleIndicator;
    engine::Handle<engine::Object> sleepingAnimation;
    engine::Handle<engine::Animator> eventAnimation;
    std::vector<RotatingObject> rotatingObjects;
    std::vector<engine::Handle<engine::MeshCollider>> buildingColliders;

    // Switches the event animation on or off; off puts the turning parts back as they were.
    void SetEventAnimation(bool on);
};

}  // namespace city
