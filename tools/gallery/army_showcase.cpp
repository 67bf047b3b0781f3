/*
 * Fills a scene with army models and gives it a camera to look at them. One builder lays the
 * troops out in a grid in the order of the model list, with the heroes behind them, a row for each
 * pose. The other builds the barracks hall and hangs its camera on the hall's own rig, in one of
 * two poses the hall supplies. An environment variable picks that pose and is read once, while the
 * scene is built.
 */
#include "army_showcase.h"

#include <cstddef>
#include <cstdlib>

#include "art/army/army_models.h"
#include "art/army/barracks_hall.h"
#include "art/city/city_assembly.h"
#include "art/model/model_builder.h"
#include "art/model/sky_camera.h"
#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace gallery {
namespace {

constexpr float kColumn = 3.4f;  // metres between kinds of a row
constexpr float kRow = 3.6f;     // between rows
// This is also the number of columns in the parade: the troop list is cut into rows of four, so
// its order alone decides who stands where.
constexpr int kTiers = 4;

}  // namespace

void BuildArmyShowcase(engine::Scene& scene) {
    engine::Object& root = scene.CreateRoot("Army Parade");
    art::ModelBuilder ground(5);
    ground.Box({0, -0.2f, -6.0f}, {18.0f, 0.2f, 36.0f}, art::Linear(art::colors::Grass));
    art::ShowMesh(root, "Ground", ground.Finish("parade ground"));
    const auto& troops = art::TroopModelIds();
    for (std::size_t i = 0; i < troops.size(); ++i) {
        const std::size_t column = i % kTiers, row = i / kTiers;
        // Taking off 1.5 centres four columns on x = 0: they stand at -5.1, -1.7, 1.7 and 5.1.
        // Rows go back from z = 4, so the fifth is at 4 - 4 x 3.6 = -10.4.
        const float x = (float(column) - 1.5f) * kColumn, z = 4.0f - float(row) * kRow;
        engine::Object& model = art::BuildTroopModel(root, troops[i]);
        model.SetLocalPosition({x, 0.0f, z});
    }
    const auto& heroes = art::HeroModelIds();
    const art::HeroPose poses[] = {art::HeroPose::Standing, art::HeroPose::Running, art::HeroPose::Captured};
    for (std::size_t h = 0; h < heroes.size(); ++h) {
        for (std::size_t p = 0; p < std::size(poses); ++p) {
            engine::Object& model = art::BuildHeroModel(root, heroes[h], poses[p]);
            // Twenty troops take rows 0 to 4, so the heroes start at row 5, with their poses at z
            // = -14, -17.6 and -21.2. More than twenty troops would run into them unless the 5
            // grows too.
            model.SetLocalPosition({(float(h) - 1.5f) * kColumn, 0.0f, 4.0f - float(5 + p) * kRow});
        }
    }
    engine::Object& camera = scene.CreateRoot("Army Camera");
    art::AddSkyCamera(camera, {.pitch = 24.0f,
                               .target = {0.0f, 0.0f, -4.0f},
                               .distance = 46.0f,
                               .view = 30.0f,
                               .nearPlane = 2.0f,
                               .farPlane = 200.0f});
}

void BuildBarracksShowcase(engine::Scene& scene) {
    engine::Object& root = scene.CreateRoot("Barracks Showcase");
    const art::BarracksHall hall = art::BuildBarracksHall(root, {0.0f, 0.0f, 0.0f});
    engine::Object& camera = hall.cameraRig->AddChild("Army Camera");
    // Being set at all chooses the wall, even with an empty value; the value itself matters only
    // for the model stage below.
    const bool wall = std::getenv("VH_GALLERY_TIER_WALL") != nullptr;  // to look at the tier wall instead
    const engine::Object& pose = wall ? *hall.cameraInside : *hall.cameraOut;
    // The pose is copied in local terms, so it holds only while the camera and the pose objects
    // hang under the same parent.
    camera.SetLocalPosition(pose.LocalPosition());
    camera.SetLocalRotation(pose.LocalRotation());
    // A value starting with '2' shows the model stage and any other value hides it. Without the
    // variable the stage stays as the hall was built.
    if (wall) hall.modelStage->SetActive(std::getenv("VH_GALLERY_TIER_WALL")[0] == '2');
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = wall ? 100.0f : 65.0f;
    lens.nearPlane = 0.3f;
    lens.farPlane = 200.0f;
}

}  // namespace gallery
