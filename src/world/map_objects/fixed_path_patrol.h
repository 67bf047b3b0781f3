#pragma once
// Walks a monster round the corners of its area: it walks to a point, waits there, turns to the next and walks
// on, either round the points in order or to a random other point each time. Hiding the object stops it;
// showing it again starts it from the first point.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace world {

enum class PatrolType : std::int32_t { Randomized = 0, Cyclic = 1 };

class FixedPathPatrol final : public engine::Component {
public:
    FixedPathPatrol() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Object> path;  // optional: its children's places are the points, in child order
    std::vector<glm::vec3> wayPoints;
    float moveSpeed = 1.0f;  // world units a second
    float waitDelay = 1.0f;  // seconds at each point; 2 once the object wakes
    engine::Event<> onBeginWait;
    engine::Event<> onEndWait;
    PatrolType patrolType = PatrolType::Randomized;
    bool waitInitiated = false;
    std::int32_t currentWPIndex = 0;  // the point walked to
    float tempWait = 0.0f;            // seconds waited so far
    std::vector<std::int32_t> vals;   // the points' indices, 0 to n - 1

    // Replaces the points (and their indices) with these, in order.
    void AddPositions(const std::vector<glm::vec3>& pointsToTravel);
    // A point other than `currentVal`, drawn evenly from the rest.
    std::int32_t GetNextRandomValue(std::int32_t currentVal);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace world
