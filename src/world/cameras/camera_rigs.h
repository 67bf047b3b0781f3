#pragma once
// The two camera rigs of the gameplay scene and the gesture surface over them.
//
// The castle rig carries the main camera over the city: a boom turned 45 degrees about the vertical and pitched
// down, moved by CameraControlMod0. The kingdom rig carries it over the map: a boom that CameraX moves and a
// pitched mount under it, with the map's backdrop camera. The gesture surface is a full-screen element under
// every screen, off the "UI" layer, so that the castle camera and the 3D buttons still take its touches.
//
// The map lies on the world's cells: cell (X, Y) is the square from (X, Y) to (X + 1, Y + 1) in world x and z,
// and the kingdom starts at cell (0, 0). The map camera looks towards -z, so X grows to the right of the screen
// and Y towards the player. Its mount stands off the boom so that, at the starting height, the middle of the
// view falls 3 cells further on in x and z than the boom: the go-to puts the boom there.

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

// The kingdom's cells on each axis, from 0.
inline constexpr float kKingdomCells = 600.0f;
// The map camera: its pitch, its distance from the middle of the view at the starting height, the heights it
// may zoom between, and how far the middle of its view lies from the boom in x and z at the starting height.
inline constexpr float kMapPitch = 42.0f;
inline constexpr float kMapDistance = 25.0f;
inline constexpr float kMapMinHeight = 8.0f;
inline constexpr float kMapMaxHeight = 30.0f;
inline constexpr float kMapAimOffset = 3.0f;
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
    engine::Handle<engine::Object> castleGround;  // the city's flat collider, which the map view hides
};

// The height of the map camera's boom at the start, where the go-to's aim is exact.
float MapStartHeight();

// Builds both rigs around `mainCamera` (the city's camera, which stays where it looks), the gesture surface on
// `surfaceCanvas` (a canvas root under the screens), and the switch on `managers`. Starts in the castle view.
CameraRigs BuildCameraRigs(engine::Scene& scene, engine::Object& managers, engine::Object& surfaceCanvas,
                           engine::Camera& mainCamera);

}  // namespace world
