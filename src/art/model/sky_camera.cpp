/*
 * Turns an object to a fixed heading and the wanted pitch, backs it away from the target and fits
 * it with a camera set up from the aim.
 */
#include "art/model/sky_camera.h"

#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace art {

engine::Camera& AddSkyCamera(engine::Object& object, const CameraAim& aim) {
    object.SetLocalEulerAngles({aim.pitch, 180.0f, 0.0f});
    // Forward() depends on the rotation, so the turn has to come first.
    object.SetLocalPosition(aim.target - object.Forward() * aim.distance);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = aim.view;
    camera.nearPlane = aim.nearPlane;
    camera.farPlane = aim.farPlane;
    camera.clear = engine::ClearMode::Sky;
    camera.skyTop = Srgb(colors::SkyTop);
    camera.skyBottom = Srgb(colors::Fog);
    return camera;
}

}  // namespace art
