/*
 * Hands the castle camera its limits at the start; the Y pair becomes the camera's z limits, and
 * boundariesSet is raised after all four are written.
 */
#include "world/cameras/castle_view_cam_bounder.h"

#include "engine/base/log.h"
#include "world/cameras/camera_control_mod0.h"

namespace world {

void CastleViewCamBounder::Start() {
    CameraControlMod0* camera = castleViewCCM0.TryGet();
    if (camera == nullptr) {
        engine::LogError("CastleViewCamBounder: no castle camera to bound");
        return;
    }
    camera->minX = minXBound;
    camera->maxX = maxXBound;
    camera->minZ = minYBound;
    camera->maxZ = maxYBound;
    camera->boundariesSet = true;
}

}  // namespace world
