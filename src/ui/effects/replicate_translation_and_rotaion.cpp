/*
 * Copies position and rotation, but not scale, from the source to the target on each update while
 * both exist.
 */
#include "ui/effects/replicate_translation_and_rotaion.h"

#include "engine/scene/object.h"

namespace ui {

void ReplicateTranslationAndRotaion::EquateTransform(const engine::Object& sourcePosition,
                                                     engine::Object& targetPosition, CordinateType cordinateType) {
    switch (cordinateType) {
        case CordinateType::Global:
            // Local values are relative to each object's own parent, so the two coincide in the
            // world only if their parents do.
            targetPosition.SetLocalPosition(sourcePosition.LocalPosition());
            targetPosition.SetLocalRotation(sourcePosition.LocalRotation());
            break;
        case CordinateType::Local:
            // World values put the target exactly where the source is, whatever their parents.
            targetPosition.SetWorldPosition(sourcePosition.WorldPosition());
            targetPosition.SetWorldRotation(sourcePosition.WorldRotation());
            break;
        default:
            break;  // other values copy nothing
    }
}

void ReplicateTranslationAndRotaion::Update() {
    engine::Object* source = sourceObject.TryGet();
    engine::Object* target = targetObject.TryGet();
    // Global here means the local values are copied.
    if (source != nullptr && target != nullptr) EquateTransform(*source, *target, CordinateType::Global);
}

}  // namespace ui
