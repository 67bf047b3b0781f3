/*
 * Moves its object along a list of points, in order or by random draw, with a pause at each. The
 * points come from the children of `path` in Awake or from AddPositions, and OnEnable puts the
 * object on the first. Update then either walks or waits, with waitInitiated as the switch: on
 * arrival it picks the next target at once, and when the pause ends it turns the object towards
 * that target.
 */
#include "world/map_objects/fixed_path_patrol.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace world {
namespace {

constexpr float kArrived = 0.02f;

// Points are in the space of the object's parent: the map's cells.
glm::vec3 PlaceOf(const engine::Object& object) { return object.LocalPosition(); }

}  // namespace

void FixedPathPatrol::Awake() {
    // Overrides a delay set before Awake; one set later holds.
    waitDelay = 2.0f;
    const engine::Object* points = path.TryGet();
    if (points == nullptr) return;
    const engine::Object* parent = Owner().Parent();
    for (const engine::Object& point : points->Children()) {
        const glm::vec3 world = point.WorldPosition();
        // The walker moves by its local position, so each point is converted from world space to
        // the space of the walker's parent.
        wayPoints.push_back(parent != nullptr ? parent->InverseTransformPoint(world) : world);
        vals.push_back(static_cast<std::int32_t>(vals.size()));
    }
}

void FixedPathPatrol::OnEnable() {
    waitInitiated = false;
    currentWPIndex = 0;
    tempWait = 0.0f;
    // The first Update finds the object already on its target, so a patrol begins with a pause
    // there.
    if (!wayPoints.empty()) Owner().SetLocalPosition(wayPoints.front());
}

void FixedPathPatrol::AddPositions(const std::vector<glm::vec3>& pointsToTravel) {
    // The current index is left alone; if the new list is too short for it, Update goes back to
    // the first point.
    wayPoints = pointsToTravel;
    vals.clear();
    for (std::size_t i = 0; i < wayPoints.size(); ++i) vals.push_back(static_cast<std::int32_t>(i));
}

std::int32_t FixedPathPatrol::GetNextRandomValue(std::int32_t currentVal) {
    if (currentVal < 0 || static_cast<std::size_t>(currentVal) >= vals.size() || vals.size() < 2) {
        engine::LogWarning("FixedPathPatrol: no point {} to leave; back to the first", currentVal);
        return 0;
    }
    const auto at = vals.begin() + currentVal;
    const std::int32_t taken = *at;
    // Taking the current point out for the draw keeps the object from choosing where it stands:
    // leaving 2 of 0, 1, 2, 3 draws from 0, 1 and 3. It goes back to the same place, so that each
    // entry again equals its index.
    vals.erase(at);
    auto& random = engine::Current().Rand();
    const std::int32_t drawn = vals[static_cast<std::size_t>(random.Range(0, static_cast<std::int64_t>(vals.size())))];
    vals.insert(vals.begin() + currentVal, taken);
    return drawn;
}

void FixedPathPatrol::Update() {
    // With fewer than two points there is nowhere to go, and the object stands still.
    if (vals.empty() || wayPoints.size() < 2) return;
    if (currentWPIndex < 0 || static_cast<std::size_t>(currentWPIndex) >= wayPoints.size()) {
        engine::LogWarning("FixedPathPatrol: point {} is gone; back to the first", currentWPIndex);
        currentWPIndex = 0;
    }
    engine::Object& owner = Owner();
    const glm::vec3 target = wayPoints[static_cast<std::size_t>(currentWPIndex)];
    const float step = engine::Time().deltaTime;
    if (waitInitiated) {
        tempWait += step;
        if (tempWait <= waitDelay) return;
        onEndWait.Invoke();
        waitInitiated = false;
        tempWait = 0.0f;
        const glm::vec3 toward = target - PlaceOf(owner);
        // The turn is about the vertical axis only, so a target straight above or below gives no
        // heading and the old one stays. A target along +x gives a turn of 90 degrees from +z.
        if (std::abs(toward.x) + std::abs(toward.z) > 1e-6f) {
            owner.SetLocalRotation(glm::angleAxis(std::atan2(toward.x, toward.z), glm::vec3(0.0f, 1.0f, 0.0f)));
        }
        return;
    }
    const glm::vec3 from = PlaceOf(owner);
    const glm::vec3 gap = target - from;
    const float distance = glm::length(gap);
    const float reach = moveSpeed * step;
    // The last step lands on the target instead of passing it: with a reach of 0.05 and 0.03 to
    // go, the object moves 0.03. This also avoids dividing by a distance near zero.
    const glm::vec3 next = distance <= reach || distance < 1e-6f ? target : from + gap / distance * reach;
    owner.SetLocalPosition(next);
    if (glm::distance(next, target) >= kArrived) return;
    if (patrolType == PatrolType::Randomized) {
        currentWPIndex = GetNextRandomValue(currentWPIndex);
    } else {
        // Wraps round: after point 3 of four comes point 0.
        currentWPIndex = (currentWPIndex + 1) % static_cast<std::int32_t>(wayPoints.size());
    }
    waitInitiated = true;
    // Raised last, so that a listener finds the next point chosen and the wait begun.
    onBeginWait.Invoke();
}

}  // namespace world
