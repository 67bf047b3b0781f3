#pragma once
// The two camera rigs of the gameplay scene and the gesture surface over them.
//
// The castle rig carries the main camera over the city: a boom turned 45 degrees about the vertical and pitched
// down, moved by CameraControlMod0. The kingdom rig carries it over the map: a boom that CameraX moves and a
// pitched mount under it, with the map's backdrop camera. The gesture surface is a full-screen element under
// every screen, off the "UI" layer, so that the castle camera and the 3D buttons still take its touches.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/camera.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace world {

class CameraControlMod0;
class CameraManager;
class CameraX;
class GestureController;

// Where the kingdom map lies in the scene, away from the city: its centre and half its width, in metres.
inline constexpr glm::vec3 kKingdomCentre{4000.0f, 0.0f, 0.0f};
inline constexpr float kKingdomHalfExtent = 500.0f;
// Half the width of the ground the castle view may look at from its greatest height, around the point the
// city's camera looks at.
inline constexpr float kCityHalfExtent = 45.0f;

struct CameraRigs {
    engine::Handle<CameraManager> manager;
    engine::Handle<GestureController> gestures;
    engine::Handle<CameraControlMod0> castle;
    engine::Handle<CameraX> kingdom;
    engine::Handle<engine::Object> castleBoom;
    engine::Handle<engine::Object> kingdomBoom;
};

// Builds both rigs around `mainCamera` (the city's camera, which stays where it looks), the gesture surface on
// `surfaceCanvas` (a canvas root under the screens), and the switch on `managers`. Starts in the castle view.
CameraRigs BuildCameraRigs(engine::Scene& scene, engine::Object& managers, engine::Object& surfaceCanvas,
                           engine::Camera& mainCamera);

}  // namespace world
