#pragma once
// The barracks hall that the castle camera flies into when the player enters a Barracks or the Wall: a long
// timber hall in warm torchlight, with benches, weapon racks and banners, five type boards on its back wall
// (one per troop type, to tap), and behind a screen of timber the tier wall: four windows, each with a picture
// of its tier's leading troop and a lock, and under it the hanger rows where every kind's model waits.
//
// It stands far from the city (beyond the castle camera's far plane), so the camera sees only one of the two.
// The barracks feature puts its components on these parts; this file only shapes and lights them.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/animator.h"

namespace engine {
class Animator;
class Object;
class WorldSprite;
}  // namespace engine

namespace art {

// Where the hall stands in the gameplay scene.
inline constexpr glm::vec3 kBarracksHallPlace{-6000.0f, 0.0f, 6000.0f};

// The five troop types in the game's order (infantry, cavalry, ranged, siege, traps) and the four tiers.
inline constexpr int kHallTypes = 5;
inline constexpr int kHallTiers = 4;
// Markers under the training screen: one for every kind of the type with the most kinds.
inline constexpr int kHallMarkers = 4;

struct BarracksHallWindow {
    engine::Handle<engine::Object> object;        // "TierWindowN", with a box collider over its face
    engine::Handle<engine::WorldSprite> picture;  // the leading troop's icon, on the window's glass
    engine::Handle<engine::Object> lock;          // the padlock over it, shown while the tier is locked
};

struct BarracksHall {
    engine::Handle<engine::Object> root;  // "Barracks Hall", everything of it
    // The object that carries the camera during a move ("Camera Rig"), with the hall's animator: its clips
    // "GoingIn" (hall to tier wall) and "GettingOut" (back) raise "SetTransitOn" at their start and
    // "SetTransitOff" at their end.
    engine::Handle<engine::Object> cameraRig;
    engine::Handle<engine::Animator> animator;
    engine::AnimatorController moves;             // the two clips
    engine::Handle<engine::Object> cameraOut;     // the camera's pose in the hall, facing the type boards
    engine::Handle<engine::Object> cameraInside;  // its pose at the tier wall
    // The type boards on the hall's back wall, in type order: each with a box collider, named for its type
    // ("Infantry" ... "Traps"), carrying its emblem.
    std::array<engine::Handle<engine::Object>, kHallTypes> typeBoards;
    std::array<BarracksHallWindow, kHallTiers> windows;  // in tier order
    // The hanger rows, one per type in type order ("Hanger Infantry" ...): empty objects under the tier wall's
    // stage, where the models go; the row's local x slides to bring one model to the stage's middle.
    std::array<engine::Handle<engine::Object>, kHallTypes> hangers;
    // Where a shown model stands in front of the camera while the training screen is open ("Model Stage").
    engine::Handle<engine::Object> modelStage;
    // The showcase markers below the stage, hidden, each with a flat sprite.
    std::array<engine::Handle<engine::WorldSprite>, kHallMarkers> markers;
    // The sprites that fade at each camera move (the type boards' emblems, shown in the hall and faded at the
    // wall); `fadedAtStart` tells which start hidden.
    std::vector<engine::Handle<engine::WorldSprite>> fading;
    std::vector<bool> fadedAtStart;
    // The tier wall's timber segment (a hidden template) and the object its copies go under, laid out once
    // when the scene starts.
    engine::Handle<engine::Object> wallSegment;
    engine::Handle<engine::Object> wallSpawner;
    // The models' spacing in a hanger row.
    float modelSpacing = 4.0f;
};

// Builds the hall under `parent` at `place`, lit by the scene's sun through its open roof and by its torches.
BarracksHall BuildBarracksHall(engine::Object& parent, glm::vec3 place = kBarracksHallPlace);

}  // namespace art
