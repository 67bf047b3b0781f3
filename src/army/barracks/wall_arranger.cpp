/*
 * Builds a line of segment copies under one parent when initArange is set, on the next Update.
 */
#include "army/barracks/wall_arranger.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace army {

void WallArranger::Update() {
    if (!initArange) return;
    // Cleared before the build, so a missing segment is warned about once and not on each frame.
    initArange = false;
    ArrangeWalls();
}

void WallArranger::ArrangeWalls() {
    engine::Object* spawner = objectSpawnner.TryGet();
    const engine::Object* segment = wallObject.TryGet();
    if (spawner == nullptr || segment == nullptr) {
        engine::LogWarning("wall arranger: no segment or no place for it");
        return;
    }
    for (int i = 0; i < objectsTotal; ++i) {
        engine::Object& copy = engine::Instantiate(*segment, spawner);
        glm::vec3 at = position;
        // Replaces position on the chosen axis: a start of 2 and a length of 3 give 2, 5, 8.
        at[int(exisToChange)] = startPosition + objectLength * float(i);
        copy.SetLocalPosition(at);
        copy.SetWorldRotation(engine::QuatFromEuler(rotation));
        copy.SetLocalScale(scale);
        copy.SetActive(true);
    }
    spawner->AddChild(std::string(50, '-'));
}

}  // namespace army
