/*
 * Switches the event animation and, on stopping, resets the turned parts.
 */
#include "city/buildings/level_holders.h"

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace city {

void LevelHolders::SetEventAnimation(bool on) {
    if (engine::Animator* animator = eventAnimation.TryGet()) animator->SetEnabled(on);
    if (on) return;
    // The animator is already off here, so it does not drive the parts after their preset angles
    // are written back.
    for (const RotatingObject& part : rotatingObjects) {
        if (engine::Object* object = part.rotatingObject.TryGet()) object->SetLocalEulerAngles(part.presetRotaion);
    }
}

}  // namespace city
