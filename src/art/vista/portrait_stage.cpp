#include "art/vista/portrait_stage.h"

#include <algorithm>
#include <cmath>

#include "art/army/army_models.h"
#include "art/city/city_assembly.h"
#include "art/city/city_models.h"
#include "art/model/model_builder.h"
#include "art/model/nature_parts.h"
#include "art/model/sky_camera.h"
#include "art/model/terrain.h"
#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

// The camera of the style guide's building picture.
constexpr float kPitch = 17.0f;
constexpr float kView = 24.0f;
constexpr float kDistance = 55.0f;
constexpr glm::vec2 kFog{60.0f, 170.0f};

// The hill the building stands on: its top is the stage's origin, the land round it lies lower.
constexpr glm::vec2 kHillCentre{0.0f, -1.0f};
constexpr glm::vec2 kHillRadii{12.0f, 10.0f};
constexpr float kHillDrop = 2.4f;
// The building turns its door towards the sun, a little to the viewer's left.
constexpr float kBuildingYaw = -30.0f;

void Mountains(ModelBuilder& b) {
    struct Peak {
        glm::vec2 at;
        float radius, height;
    };
    // A range across the back, the tallest a little off centre, lower ones between and in front.
    // A range across the back, twice the camera's distance off, where the haze has dimmed it by half. The
    // camera looks down on it, so its peaks stay below the picture's top edge with the sky above them.
    const Peak peaks[] = {{{-70, -52}, 17, 14},   {{-40, -60}, 19, 17.5f}, {{-12, -55}, 15, 14},
                          {{14, -62}, 19, 18.5f}, {{42, -54}, 16, 15},     {{70, -60}, 18, 16}};
    for (const Peak& peak : peaks) {
        const glm::vec3 shoulders[] = {{0, 0, 0}, {-0.62f, 0, 0.3f}, {0.66f, 0, 0.15f}};
        for (int s = 0; s < 3; ++s) {
            const float scale = s == 0 ? 1.0f : b.Random(0.5f, 0.66f);
            const glm::vec3 at = glm::vec3(peak.at.x, -kHillDrop - 0.5f, peak.at.y) + shoulders[s] * peak.radius;
            b.Place(at, b.Random(0.0f, 6.0f), scale, [&] {
                // Grey rock, lighter towards the top, under a cap of snow two courses deep on the tall ones.
                constexpr int kCourses = 6;
                const int snowFrom = peak.height > 16.0f ? kCourses - 2 : kCourses - 1;
                for (int i = 0; i < kCourses; ++i) {
                    const float t0 = float(i) / kCourses, t1 = float(i + 1) / kCourses;
                    const Color rock = Mix(Linear(colors::RockDark), Linear(colors::Rock), 0.35f + 0.65f * t0);
                    const Color color = s == 0 && i >= snowFrom ? Linear(colors::Snow) : rock;
                    b.Cylinder({0, peak.height * t0, 0}, peak.radius * (1 - t0 * 0.93f) + 0.1f,
                               peak.radius * (1 - t1 * 0.93f), peak.height / kCourses, 6, color, nullptr, 0.1f);
                }
            });
        }
    }
}

struct Clump {
    glm::vec2 centre;
    float radius;
    int trees;
    float pines;  // the share of pines
};

void Woods(ModelBuilder& b, Terrain& terrain) {
    // Clumps round the hill, none in front of it, and a band of forest along the foot of the mountains.
    const Clump clumps[] = {{{-17, -6}, 5.0f, 14, 0.7f}, {{16, -9}, 5.5f, 16, 0.7f},   {{-8, -19}, 5.0f, 12, 0.8f},
                            {{9, -22}, 6.0f, 15, 0.8f},  {{-27, 6}, 5.0f, 10, 0.5f},   {{26, 4}, 4.5f, 9, 0.5f},
                            {{-22, 20}, 3.5f, 6, 0.4f},  {{21, 18}, 3.0f, 5, 0.4f},    {{-34, -20}, 7.0f, 18, 0.8f},
                            {{33, -24}, 7.0f, 18, 0.8f}, {{-48, -36}, 9.0f, 20, 0.9f}, {{-18, -38}, 9.0f, 20, 0.9f},
                            {{14, -40}, 9.0f, 20, 0.9f}, {{44, -38}, 9.0f, 20, 0.9f},  {{-62, -20}, 8.0f, 14, 0.8f},
                            {{60, -16}, 8.0f, 14, 0.8f}};
    int broadleaves = 0;
    for (const Clump& clump : clumps) {
        for (int tries = 0, placed = 0; tries < clump.trees * 10 && placed < clump.trees; ++tries) {
            const float angle = b.Random(0.0f, 2 * kPi), reach = std::sqrt(b.Random()) * clump.radius;
            const glm::vec2 at = clump.centre + glm::vec2(std::sin(angle), std::cos(angle)) * reach;
            if (!terrain.Free(at, 0.4f)) continue;
            ++placed;
            // Sizes vary by a fifth either way, the middle of a clump a little taller.
            const float size = 1.9f * b.Random(0.8f, 1.2f) * (1.15f - 0.2f * reach / clump.radius);
            const bool pine = b.Random() < clump.pines;
            b.Place({at.x, terrain.Height(at.x, at.y), at.y}, b.Random(0.0f, 6.0f), size, [&] {
                if (pine) {
                    Pine(b);
                } else {
                    Broadleaf(b, ++broadleaves % 5 == 0);  // one broadleaf in five has turned
                }
            });
            terrain.Occupy(at, 1.1f * size);
        }
    }
    // A few bushes on the slope.
    const glm::vec2 bushes[] = {{-9, 6}, {8, 7}, {-11, -2}, {10, 1}, {-6, 12}};
    for (const glm::vec2& at : bushes) {
        if (!terrain.Free(at, 0.5f)) continue;
        b.Place({at.x, terrain.Height(at.x, at.y), at.y}, b.Random(0.0f, 6.0f), 1.4f, [&] { Bush(b); });
    }
}

void BuildLand(engine::Object& root) {
    Terrain terrain;
    terrain.SetRise(kHillCentre, kHillRadii, kHillDrop);
    terrain.riseLight = 0.22f;
    // The path leaves the door, winds down the hill's front and out towards the viewer.
    const float yaw = glm::radians(kBuildingYaw);
    const glm::vec2 door = glm::vec2(std::sin(yaw), std::cos(yaw)) * 4.5f;
    terrain.AddPath({{door, door + glm::vec2(-1.5f, 4.0f), {-4.0f, 14.0f}, {-2.0f, 24.0f}, {3.0f, 36.0f}}, 1.8f, 2});
    terrain.Occupy({0.0f, 0.0f}, 8.5f);

    ModelBuilder plants(41);
    Woods(plants, terrain);
    ModelBuilder ground(42);
    terrain.BuildGround(ground, {-75.0f, -85.0f}, {75.0f, 40.0f}, 1.2f);
    ShowMesh(root, "Ground", ground.Finish("portrait ground"));
    ModelBuilder paths(43);
    terrain.BuildPaths(paths);
    if (!paths.Empty()) ShowMesh(root, "Path", paths.Finish("portrait path"));
    ShowMesh(root, "Woods", plants.Finish("portrait woods"));
    ModelBuilder mountains(44);
    Mountains(mountains);
    ShowMesh(root, "Mountains", mountains.Finish("portrait mountains"));
}

// The camera looks at a point above the hilltop, a little to its right, so that the building stands left of
// the middle with room beside it (a screen puts the level plate there).
constexpr glm::vec3 kTarget{5.0f, 6.5f, 0.0f};
// How much larger than in the city a building `height` high stands here: the Stronghold as it is, a small
// building up to 1.8 times, so that none shrinks to a speck in its own picture.
float StageScale(float height) { return std::clamp(24.0f / (height + 7.0f), 1.0f, 1.8f); }

}  // namespace

// The close view of a figure: low, from the front, fitting its height with a margin, the haze drawn nearer so
// that the woods behind stay soft.
constexpr float kFigurePitch = 9.0f;
constexpr float kFigureView = 24.0f;
constexpr float kFigureMargin = 1.2f;
constexpr float kLowPitch = 30.0f;
constexpr glm::vec2 kFigureFog{14.0f, 70.0f};
// Figures turn a little less than buildings: three quarters on, facing the viewer's left; a horse or an engine
// turns further, so that its length shows.
constexpr float kFigureYaw = 20.0f;
constexpr float kLongYaw = 55.0f;

// Whether a kind's model is longer than it is wide: riders and engines.
bool Long(std::string_view id) { return id.starts_with("calvary_") || id.starts_with("seige_") || id == "hero_dagny"; }

void Aim(PortraitStage& stage, const CameraAim& aim, glm::vec2 fog) {
    engine::Camera& camera = stage.camera.Get();
    engine::Object& object = camera.Owner();
    object.SetLocalEulerAngles({aim.pitch, 180.0f, 0.0f});
    object.SetLocalPosition(aim.target - object.Forward() * aim.distance);
    camera.fieldOfView = aim.view;
    camera.nearPlane = aim.nearPlane;
    camera.farPlane = aim.farPlane;
    camera.fogRange = fog;
}

const CameraAim kBuildingAim{
    .pitch = kPitch, .target = kTarget, .distance = kDistance, .view = kView, .nearPlane = 4.0f, .farPlane = 260.0f};

void ClearSpot(PortraitStage& stage) {
    engine::Object& spot = stage.spot.Get();
    while (spot.ChildCount() > 0) spot.GetWorld().DestroyImmediate(spot.Child(0));
}

// Frames what was just built on the spot by its mesh's bounds: the whole of it with a margin, its foot a little
// above the picture's bottom. A low, wide thing (a trap) is seen more from above.
void FrameFigure(PortraitStage& stage, engine::Object& model, float yaw) {
    engine::Bounds bounds;
    bounds.Grow({-0.5f, 0.0f, -0.5f});
    bounds.Grow({0.5f, 1.8f, 0.5f});
    if (engine::Object* shown = model.Find("Model")) {
        if (const auto* renderer = shown->GetComponent<engine::MeshRenderer>(); renderer && renderer->mesh) {
            if (!renderer->mesh->LocalBounds().Empty()) bounds = renderer->mesh->LocalBounds();
        }
    }
    const glm::vec3 size = bounds.max - bounds.min;
    const float height = std::max(size.y, 0.4f), width = std::max(size.x, size.z);
    const bool low = height < 0.8f * width;
    stage.spot->SetLocalScale(glm::vec3(1.0f));
    stage.spot->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    const float pitch = low ? kLowPitch : kFigurePitch;
    const float fit = std::max(height, width * (low ? 0.75f : 0.85f)) * kFigureMargin / 2.0f;
    const float distance = fit / std::tan(glm::radians(kFigureView / 2.0f)) + width * 0.5f;
    Aim(stage,
        {.pitch = pitch,
         .target = {0.0f, bounds.min.y + height * 0.5f, 0.0f},
         .distance = distance,
         .view = kFigureView,
         .nearPlane = 0.3f,
         .farPlane = 200.0f},
        kFigureFog);
}

PortraitStage BuildPortraitStage(engine::Object& parent, glm::vec3 place) {
    PortraitStage stage;
    engine::Object& root = parent.AddChild("Portrait Stage");
    // Hidden until a picture is taken: shown, its camera would draw over the screen until given a target.
    root.SetActive(false);
    root.SetLocalPosition(place);
    stage.root = root;
    BuildLand(root);
    engine::Object& spot = root.AddChild("Hilltop");
    spot.SetLocalEulerAngles({0.0f, kBuildingYaw, 0.0f});
    stage.spot = spot;

    engine::Object& cameraObject = root.AddChild("Portrait Camera");
    engine::Camera& camera = AddSkyCamera(cameraObject, {.pitch = kPitch,
                                                         .target = kTarget,
                                                         .distance = kDistance,
                                                         .view = kView,
                                                         .nearPlane = 4.0f,
                                                         .farPlane = 260.0f});
    camera.fogRange = kFog;
    stage.camera = camera;
    return stage;
}

std::string StageKey(std::string_view kind, std::string_view id, int pose) {
    return std::string(kind) + ":" + std::string(id) + (kind == "hero" ? ":" + std::to_string(pose) : "");
}

void ShowOnStage(PortraitStage& stage, std::string_view building) {
    ClearSpot(stage);
    engine::Object& spot = stage.spot.Get();
    const BuildingModel model = BuildBuildingModel(spot, building);
    stage.building = std::string(building);
    stage.shown = StageKey("building", building);
    spot.SetLocalScale(glm::vec3(StageScale(model.height)));
    spot.SetLocalEulerAngles({0.0f, kBuildingYaw, 0.0f});
    Aim(stage, kBuildingAim, kFog);
}

void ShowTroopOnStage(PortraitStage& stage, std::string_view troopId) {
    ClearSpot(stage);
    FrameFigure(stage, BuildTroopModel(stage.spot.Get(), troopId), Long(troopId) ? kLongYaw : kFigureYaw);
    stage.building = std::string(troopId);
    stage.shown = StageKey("troop", troopId);
}

void ShowHeroOnStage(PortraitStage& stage, std::string_view heroId, HeroPose pose) {
    ClearSpot(stage);
    FrameFigure(stage, BuildHeroModel(stage.spot.Get(), heroId, pose),
                Long(heroId) && pose != HeroPose::Captured ? kLongYaw : kFigureYaw);
    stage.building = std::string(heroId);
    stage.shown = StageKey("hero", heroId, int(pose));
}

}  // namespace art
