/*
 * Assembles the barracks hall: static shell, furniture and torches, the five type boards, the tier
 * windows, a hidden stage for models, a wall bay and the animated camera rig. Each helper builds
 * its part under the common root and records the objects in the BarracksHall it is given, which is
 * then returned as the caller's way to reach them. Positions are local to the root, so the whole
 * hall moves with the place passed in. Parts that are not shown at first are built here and
 * switched off.
 */
#include "art/army/barracks_hall.h"

#include <memory>
#include <string>

#include "art/army/army_models.h"
#include "art/army/hall_parts.h"
#include "art/city/city_assembly.h"
#include "art/icons/icons.h"
#include "engine/physics/collider.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"

namespace art {
namespace {

using namespace hall;

// The lists for names, models, icons and banners are all indexed by the same type number, so a new
// or moved type has to change in every one of them, and kHallTypes may not exceed their length.
constexpr const char* kTypeNames[] = {"Infantry", "Cavalry", "Ranged", "Siege", "Traps"};
// What stands before each type board, and the icon over it.
constexpr const char* kBoardModels[] = {"infantry_knights", "calvary_commoners", "ranged_commoners", "seige_commoners",
                                        "traps_knights"};
constexpr const char* kBoardIcons[] = {"swordman", "mounted-knight", "bowman", "catapult", "wolf-trap"};
constexpr float kBoardModelScale = 0.78f;
constexpr float kMoveSeconds = 2.2f;

// Builds afresh on each call and keeps no cache, so call it once per mesh and share the result.
std::shared_ptr<engine::Mesh> Built(const char* name, void (*build)(ModelBuilder&), std::uint32_t seed) {
    ModelBuilder b(seed);
    build(b);
    return b.Finish(name);
}

// The rig's path from the hall to the tier wall: forward down the hall, a turn to the right through the
// armoury's door and on to the wall. Its start and end raise the move's two events.
std::shared_ptr<engine::AnimationClip> MoveClip(const char* name, bool inward) {
    struct Key {
        float time;
        glm::vec3 position, rotation;
    };
    // Written for the way in, with times rising from 0 to kMoveSeconds. The last key uses that
    // constant, so the path ends exactly with the clip.
    const Key keys[] = {{0.0f, kHallEye, {0, 0, 0}},
                        {0.6f, {1.2f, 2.55f, 1.0f}, {0, -8.0f, 0}},
                        {1.25f, {3.6f, 2.6f, -2.0f}, {0, -55.0f, 0}},
                        {1.75f, {6.2f, 2.7f, kDoorZ}, {0, -90.0f, 0}},
                        {kMoveSeconds, kWallEye, {0, -90.0f, 0}}};
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = kMoveSeconds;
    clip->loop = false;
    engine::AnimationCurve position{"", engine::AnimatedProperty::Position, {}};
    engine::AnimationCurve rotation{"", engine::AnimatedProperty::Rotation, {}};
    for (int i = 0; i < 5; ++i) {
        // The way out reads the keys backwards and mirrors their times, which keeps them rising:
        // its second key is the doorway, at 2.2 - 1.75 = 0.45 seconds. The count of 5 must follow
        // the table above.
        const Key& key = keys[inward ? i : 4 - i];
        const float time = inward ? key.time : kMoveSeconds - key.time;
        position.keys.push_back({time, key.position});
        rotation.keys.push_back({time, key.rotation});
    }
    clip->curves = {std::move(position), std::move(rotation)};
    // Both directions raise the same pair, on at the start and off at the end, so the listener
    // needs no notion of which way the rig moves.
    clip->events = {{0.0f, "SetTransitOn"}, {kMoveSeconds, "SetTransitOff"}};
    return clip;
}

engine::WorldSprite& Sprite(engine::Object& parent, const std::string& name, glm::vec3 at, glm::vec2 size,
                            std::string_view icon) {
    engine::Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    auto& sprite = object.AddComponent<engine::WorldSprite>();
    sprite.size = size;
    // An empty icon name leaves the sprite without a picture, as BuildWindows does for its tier
    // pictures.
    if (!icon.empty()) sprite.sprite = Icons::Shared().Get(icon);
    return sprite;
}

void BuildRig(BarracksHall& hall, engine::Object& root) {
    engine::Object& rig = root.AddChild("Camera Rig");
    rig.SetLocalPosition(kHallEye);
    hall.cameraRig = rig;
    auto& animator = rig.AddComponent<engine::Animator>();
    // The hall keeps the clips as well as the animator: GoingIn at index 0, GettingOut at 1.
    hall.moves = {MoveClip("GoingIn", true), MoveClip("GettingOut", false)};
    animator.SetController(hall.moves);
    hall.animator = animator;
    engine::Object& out = rig.AddChild("Camera Out");
    // This yaw adds to the rig's: at the end of the way in, 180 - 90 gives 90, the same heading as
    // Camera Inside has under an unturned rig.
    out.SetLocalEulerAngles({kEyePitch, 180.0f, 0.0f});
    hall.cameraOut = out;
    engine::Object& inside = rig.AddChild("Camera Inside");
    // Local to the rig, so the difference puts it at kWallEye while the rig rests at kHallEye.
    inside.SetLocalPosition(kWallEye - kHallEye);
    inside.SetLocalEulerAngles({kEyePitch, 90.0f, 0.0f});
    hall.cameraInside = inside;
}

void BuildTypeBoards(BarracksHall& hall, engine::Object& root) {
    const Hex banners[] = {colors::Royal, colors::War, colors::Civic, colors::Trade, colors::Slate};
    ModelBuilder b(61);
    TypeBoards(b);
    // The banners go into the same builder as the boards, so they must be added before Finish
    // makes the single mesh. The separate objects with colliders follow in the second loop.
    for (int t = 0; t < kHallTypes; ++t) {
        const glm::vec3 c = BoardCentre(t);
        Banner(b, {c.x, 5.1f, c.z + 0.12f}, banners[t]);
    }
    ShowMesh(root, "Type Boards", b.Finish("barracks boards"));
    for (int t = 0; t < kHallTypes; ++t) {
        const glm::vec3 c = BoardCentre(t);
        engine::Object& board = root.AddChild(kTypeNames[t]);
        board.SetLocalPosition({c.x, 0.0f, c.z + 0.6f});
        auto& box = board.AddComponent<engine::BoxCollider>();
        box.size = {kBoardWidth, 3.6f, 1.4f};
        // Half the height of 3.6, so the box stands on the floor instead of sinking halfway into
        // it.
        box.center = {0.0f, 1.8f, 0.0f};
        engine::Object& model = BuildTroopModel(board, kBoardModels[t]);
        model.SetLocalPosition({0.0f, 0.42f, 0.15f});
        model.SetLocalScale(glm::vec3(kBoardModelScale));
        hall.typeBoards[std::size_t(t)] = board;
        // The board's emblem, in light over it: it fades out as the camera leaves for the tier wall.
        hall.fading.emplace_back(Sprite(board, "Emblem", {0.0f, 2.45f, -0.45f}, glm::vec2(0.8f), kBoardIcons[t]));
        // Pushed together with the emblem, so that fading and fadedAtStart keep matching indices.
        hall.fadedAtStart.push_back(false);
    }
}

void BuildWindows(BarracksHall& hall, engine::Object& root) {
    ModelBuilder lock(62);
    Padlock(lock);
    // Finished once and shown by every window's lock.
    const std::shared_ptr<engine::Mesh> padlock = lock.Finish("padlock");
    for (int i = 0; i < kHallTiers; ++i) {
        const glm::vec2 c = kWindowCentres[i];
        engine::Object& window = root.AddChild("TierWindow" + std::to_string(i + 1));
        // The tier wall runs along z, so a centre's x becomes the window's z here, and the
        // collider's width goes into its z too.
        window.SetLocalPosition({kTierWall - 0.25f, c.y, c.x});
        auto& box = window.AddComponent<engine::BoxCollider>();
        box.size = {0.4f, kWindowSize.y, kWindowSize.x};
        BarracksHallWindow& entry = hall.windows[std::size_t(i)];
        entry.object = window;
        entry.picture = Sprite(window, "Picture", {0.0f, -0.12f, 0.0f}, glm::vec2(1.3f), "");
        engine::Object& held = window.AddChild("Lock");
        held.SetLocalPosition({-0.3f, 0.1f, 0.0f});
        ShowMesh(held, "Padlock", padlock, {}, -1.5707963f);
        // Locks start hidden and are reached through the entry's lock.
        held.SetActive(false);
        entry.lock = held;
    }
}

void BuildModelStage(BarracksHall& hall, engine::Object& root) {
    engine::Object& stage = root.AddChild("Model Stage");
    stage.SetLocalPosition(kModelStage);
    stage.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});  // its +z faces the camera, its x runs across the picture
    stage.SetActive(false);
    hall.modelStage = stage;
    ShowMesh(stage, "Backdrop", Built("barracks stage", StageBackdrop, 63));
    for (int t = 0; t < kHallTypes; ++t) {
        // One empty hanger per type, stored at the type's number; each sits at the stage's origin
        // and is hidden with the stage.
        hall.hangers[std::size_t(t)] = stage.AddChild(std::string("Hanger ") + kTypeNames[t]);
    }
    for (int i = 0; i < kHallMarkers; ++i) {
        // Centres the row on x = 0 for odd and even counts alike: three markers would stand at
        // -0.32, 0 and 0.32, two at -0.16 and 0.16. Dividing by 2.0f keeps the half step that
        // whole-number division would lose.
        const float x = (float(i) - (kHallMarkers - 1) / 2.0f) * 0.32f;
        engine::WorldSprite& marker =
            Sprite(stage, "Marker " + std::to_string(i + 1), {x, -0.12f, 0.98f}, glm::vec2(0.24f), "cut-diamond");
        marker.Owner().SetActive(false);
        hall.markers[std::size_t(i)] = marker;
    }
}

void BuildWallBays(BarracksHall& hall, engine::Object& root) {
    engine::Object& bays = root.AddChild("Armoury Walls");
    hall.wallSpawner = bays;
    // A single bay, left inactive beside the empty "Armoury Walls" object and not under it, so
    // switching that parent on does not show it.
    engine::Object& segment = root.AddChild("Wall Bay");
    ShowMesh(segment, "Bay", Built("barracks bay", WallBay, 64));
    segment.SetActive(false);
    hall.wallSegment = segment;
}

}  // namespace

BarracksHall BuildBarracksHall(engine::Object& parent, glm::vec3 place) {
    BarracksHall hall;
    engine::Object& root = parent.AddChild("Barracks Hall");
    root.SetLocalPosition(place);
    hall.root = root;
    ShowMesh(root, "Shell", Built("barracks shell", Shell, 60));
    ShowMesh(root, "Furniture", Built("barracks furniture", Furniture, 65));
    ShowMesh(root, "Torches", Built("barracks torches", TorchFlames, 66));
    BuildTypeBoards(hall, root);
    BuildWindows(hall, root);
    BuildModelStage(hall, root);
    BuildWallBays(hall, root);
    BuildRig(hall, root);
    return hall;
}

}  // namespace art
