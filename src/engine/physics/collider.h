#pragma once
// A shape that rays hit and triggers overlap. Colliders take part only while shown and enabled; switching one
// off (SetEnabled(false)) takes it out of ray casts at once and ends its overlaps at the next trigger check.
// A trigger is not hit by rays unless asked; it raises enter, stay and exit as other colliders overlap it.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/render/bounds.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Object;
class Collider;

// What a trigger event tells: the other object (empty once it is gone) and its tag.
struct TriggerContact {
    Handle<Object> other;
    const std::string& otherTag;
};

// Where a ray met a shape, in the shape's own terms.
struct ShapeHit {
    float distance;
    glm::vec3 normal;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Event<const TriggerContact&> triggerEnter;
    Event<const TriggerContact&> triggerStay;
    Event<const TriggerContact&> triggerExit;

    // The nearest point along `ray` (world space) within `maxDistance`, if it meets the shape.
    virtual std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance) const = 0;
    virtual Bounds WorldBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    std::vector<Handle<Collider>> overlaps_;  // what overlapped this trigger at the last check
};

// A box in its object's space, turned and scaled with it.
class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
};

}  // namespace engine
