#pragma once
// The barracks hall's pieces, shared by its builder's files. Hall-local metres: x right, y up, z towards the
// hall's open front; the hall spans x -7..7 and z -8..8, the armoury beside it x 7..16, z -7.5..1.5, with the
// tier wall at x = 15.5.

#include <glm/glm.hpp>

#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art::hall {

inline constexpr float kHallHalfWidth = 7.0f;
inline constexpr float kHallBack = -8.0f;
inline constexpr float kHallFront = 8.0f;
inline constexpr float kWallHeight = 5.2f;
inline constexpr float kRidge = 8.0f;
inline constexpr float kArmouryFar = 16.0f;
inline constexpr float kArmouryBack = -7.5f, kArmouryFront = 1.5f;
inline constexpr float kTierWall = 15.5f;  // the tier wall's face
inline constexpr float kDoorZ = -3.0f;     // the door from the hall to the armoury, in the hall's right wall
inline constexpr float kDoorHalfWidth = 1.3f, kDoorHeight = 3.8f;

// The camera: in the hall, facing the back wall, and at the tier wall, facing it.
inline constexpr glm::vec3 kHallEye{0.0f, 2.5f, 5.4f};
inline constexpr glm::vec3 kWallEye{8.4f, 2.75f, kDoorZ};
inline constexpr float kEyePitch = 4.0f;

// The type boards on the back wall and the tier windows on the tier wall (window centres: z across, y up).
inline constexpr float kBoardSpacing = 1.86f, kBoardWidth = 1.62f;
inline constexpr glm::vec2 kWindowCentres[4] = {{-4.1f, 3.9f}, {-1.9f, 3.9f}, {-4.1f, 1.6f}, {-1.9f, 1.6f}};
inline constexpr glm::vec2 kWindowSize{1.9f, 2.0f};  // across, high

// Where the training screen shows a model: on a plinth before a curtain, two metres in front of the camera.
inline constexpr glm::vec3 kModelStage{10.5f, 1.7f, kDoorZ};

// The stone-and-timber shell of both rooms: floors, walls, door, posts, roof trusses, the tier wall's windows.
void Shell(ModelBuilder& b);
// What furnishes the hall: benches and tables, weapon racks, shields, targets, the rug, the torches' brackets.
void Furniture(ModelBuilder& b);
// The torches' flames (unlit), at the places Furniture puts their brackets.
void TorchFlames(ModelBuilder& b);
// The type boards' frames and plinths, in type order along the back wall.
void TypeBoards(ModelBuilder& b);
// One banner hanging from a tie beam: cloth of `color`, gilt hem.
void Banner(ModelBuilder& b, glm::vec3 top, Hex color);
// A padlock, about 0.5 m high, its shackle's top at y 0.
void Padlock(ModelBuilder& b);
// A window's roman numeral (1 to 4) on a brass plaque, facing -x.
void Numeral(ModelBuilder& b, glm::vec3 centre, int tier);
// The training view's curtain and plinth, around the model stage's origin.
void StageBackdrop(ModelBuilder& b);
// One bay of the armoury's side walls: posts, a plaster panel and its beams, 1.75 m wide.
void WallBay(ModelBuilder& b);

// The type boards' centres, in type order.
glm::vec3 BoardCentre(int type);

}  // namespace art::hall
