/*
 * Finds the nearest collider along a ray and tells triggers what entered, stayed in or left them.
 * Both jobs walk the one list that colliders join and leave as they are enabled and disabled. Ray
 * casts leave the exact test to each collider's Intersect, while the trigger check compares world
 * boxes alone. That check runs from a frame hook and compares the present overlaps with those
 * stored in each trigger at the check before.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

bool InMask(const Object& object, std::uint32_t mask) {
    const int layer = object.Layer();
    // Layer 3 is bit value 8. The range test comes first because shifting a 32-bit value by a
    // negative amount or by 32 and more is undefined.
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

const std::string& NoTag() {
    // TriggerContact holds its tag by reference, so the empty tag needs a string that outlives the
    // call.
    static const std::string empty;
    return empty;
}

void Raise(Event<const TriggerContact&>& event, Collider* other) {
    if (other) {
        event.Invoke(TriggerContact{Handle<Object>(other->Owner()), other->Owner().Tag()});
    } else {
        event.Invoke(TriggerContact{Handle<Object>(), NoTag()});
    }
}

}  // namespace

std::vector<Collider*>& Physics::Colliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    if (glm::length(ray.direction) < 1e-12f) return std::nullopt;
    // Unit length makes the distances that Intersect returns world units, comparable between
    // colliders.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    std::optional<RayHit> nearest;
    for (Collider* collider : Colliders()) {
        if ((collider->isTrigger && !hitTriggers) || !InMask(collider->Owner(), layerMask)) continue;
        // Each hit shortens the reach for the colliders after it: after a hit at 4, the next is
        // asked for hits within 4. At equal distance the collider listed earlier wins.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (const auto hit = collider->Intersect(unit, reach); hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = RayHit{Handle<Object>(collider->Owner()), Handle<Collider>(collider), unit.At(hit->distance),
                             hit->normal, hit->distance};
        }
    }
    return nearest;
}

std::optional<RayHit> Physics::RaycastFromScreen(const Camera& camera, glm::vec2 screen, float maxDistance,
                                                 std::uint32_t layerMask) {
    // Layers the camera does not draw are masked out, so what it leaves undrawn cannot be touched.
    // Triggers are left out too, by Raycast's default.
    return Raycast(camera.ScreenToRay(screen), maxDistance, layerMask & camera.cullingMask);
}

void Physics::UpdateTriggers() {
    // Copies, because a listener may switch colliders on or off.
    static std::vector<Collider*> colliders;
    static std::vector<Handle<Collider>> now;
    colliders = Colliders();
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        const Handle<Collider> alive(trigger);
        now.clear();
        const Bounds area = trigger->WorldBounds();
        for (Collider* other : colliders) {
            // Colliders on the same object do not trigger one another.
            if (other == trigger || &other->Owner() == &trigger->Owner()) continue;
            if (area.Overlaps(other->WorldBounds())) now.emplace_back(other);
        }
        const auto listed = [](const std::vector<Handle<Collider>>& list, const Handle<Collider>& item) {
            return std::find(list.begin(), list.end(), item) != list.end();
        };
        // Ends first: a collider switched off, gone, or moved away.
        for (const Handle<Collider>& before : trigger->overlaps_) {
            Collider* other = before.TryGet();
            const bool enlisted =
                other && std::find(Colliders().begin(), Colliders().end(), other) != Colliders().end();
            // An overlap goes on if the other collider is still enlisted and its box still
            // overlaps; anything else is an exit. A collider that is gone is reported with an
            // empty handle.
            if (enlisted && listed(now, before)) continue;
            Guarded("a trigger's exit", [&] { Raise(trigger->triggerExit, other); });
            // The loop walks a vector inside the trigger, so it has to stop once a listener has
            // destroyed the trigger.
            if (!alive) break;
            if (other) Guarded("a trigger's exit", [&] { Raise(other->triggerExit, trigger); });
            if (!alive) break;
        }
        if (!alive) continue;
        for (const Handle<Collider>& current : now) {
            Collider* other = current.TryGet();
            if (!other) continue;
            // With A stored from the last check and A and B overlapping now, A raises stay and B
            // raises enter.
            const bool entered = !listed(trigger->overlaps_, current);
            Guarded("a trigger's overlap", [&] {
                Raise(entered ? trigger->triggerEnter : trigger->triggerStay, other);
                if (alive && current) Raise(entered ? other->triggerEnter : other->triggerStay, trigger);
            });
            if (!alive) break;
        }
        // Stored after the events, since the enter test above needs the old list. A collider that
        // a listener has just switched off is stored too, and so gets its exit at the next check.
        if (alive) trigger->overlaps_.assign(now.begin(), now.end());
    }
}

int Physics::Install(Engine& engine) {
    return engine.AddHook(FrameHook::Layout, [] { UpdateTriggers(); });
}

}  // namespace engine
