/*
 * Carries the arrow's point over to a copied object through the copy map, and falls back to the
 * owner itself.
 */
#include "progression/tutorial/tutorial_unit.h"

#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"

namespace progression {

void TutorialUnit::AfterCopy(const engine::CopyMap& map) { pointingPosition = map.Remap(pointingPosition); }

engine::Object& TutorialUnit::PointingAt() {
    if (engine::Object* point = pointingPosition.TryGet()) return *point;
    return Owner();
}

}  // namespace progression
