/*
 * Turns the camera holder square while the wall panel shows and back again when it hides, around
 * the base class's own showing and hiding.
 */
#include "city/buildings/legacy/wall_manager.h"

#include "army/barracks/move_model_new.h"
#include "engine/scene/object.h"

namespace city::legacy {

void WallManager::Awake() {
    instance = engine::Handle<WallManager>(*this);
    // Without a holder, camRotation keeps its default, the identity turn.
    if (const engine::Object* holder = camTrans.TryGet()) camRotation = holder->LocalRotation();
}

void WallManager::ActivateUIelement() {
    // The quaternion is given as w, x, y, z, so this is no rotation at all.
    if (engine::Object* holder = camTrans.TryGet()) holder->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    BaseBuildingManagerClass::ActivateUIelement();
}

void WallManager::DeActivateUIelement() {
    if (engine::Object* holder = camTrans.TryGet()) holder->SetLocalRotation(camRotation);
    if (army::MoveModelNew* rotator = moveModelNewScript.TryGet()) rotator->touchDetectionstarted = false;
    BaseBuildingManagerClass::DeActivateUIelement();
}

}  // namespace city::legacy
