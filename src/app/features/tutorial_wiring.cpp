#include <optional>

#include "app/features/feature_wiring.h"
#include "app/scenes/scene_orders.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_factory.h"
#include "progression/tutorial/camera_translation.h"
#include "progression/tutorial/tutorial_layout.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/tutorial_steps.h"
#include "ui/effects/castle_camera.h"
#include "ui/input/ui_layers.h"
#include "world/cameras/gesture_controller.h"

namespace app {
namespace {

using progression::DisableObject;
using Kind = EnumData::ComponentsToDisable;

// The parents of everything in the city and the barracks that takes a tap: plots (box colliders), buildings
// (mesh colliders) and the barracks' boards and windows (box colliders).
std::vector<DisableObject> TappableWorld(engine::Scene& scene) {
    std::vector<DisableObject> listed;
    auto add = [&](std::string_view root, Kind kind) {
        if (engine::Object* object = scene.FindRoot(root)) {
            listed.push_back({engine::Handle<engine::Object>(*object), kind});
        } else {
            engine::LogError("tutorial: the scene has no '{}' to switch off", root);
        }
    };
    add("Castle City", Kind::BoxCollider);
    add("Castle City", Kind::MeshCollider);
    add("Barracks Scene", Kind::BoxCollider);
    return listed;
}

}  // namespace

// The tutorial: its manager, its screen on a canvas over every other, its steps and what it switches off, and
// the pipeline's question for the checkpoint to save.
void WireTutorial(FeatureWiring& wiring) {
    engine::Object& root = wiring.scene.CreateRoot("Tutorial Canvas");
    engine::MakeCanvas(root, kTutorialOrder);
    root.SetLayer(ui::kUILayer);

    auto& tutorial = wiring.managers.AddComponent<progression::TutorialManager>();
    engine::Handle<engine::Camera> camera = ui::CastleCamera();
    progression::BuildTutorialOverlay(root, tutorial, camera);

    if (engine::Camera* eye = camera.TryGet()) {
        auto& mover = eye->Owner().AddComponent<progression::CameraTranslation>();
        mover.offsetFromView = true;
        tutorial.cameraTranslationObject = mover;
    }
    if (engine::Object* surface = wiring.scene.FindRoot("Gesture Canvas")) {
        if (auto* gestures = surface->GetComponentInChildren<world::GestureController>(true))
            tutorial.gestureDetectionImage = *gestures;
    }
    for (engine::Object* canvasRoot : {&wiring.bars, &wiring.screens}) {
        if (auto* canvas = canvasRoot->GetComponent<engine::Canvas>())
            tutorial.canvasesToBlockClick.emplace_back(*canvas);
    }
    tutorial.disableObjectsAtStart = TappableWorld(wiring.scene);
    tutorial.tutorialDataUnitList = progression::TutorialSteps(wiring.scene);

    // Progress is saved only once the tutorial has begun in this run, so that nothing overwrites the saved step
    // before the tutorial has resumed from it.
    core::DashboardManager::hooks().tutorialCheckPoint = []() -> std::optional<int> {
        const progression::TutorialManager* live = progression::TutorialManager::tutorialManagerInstance.TryGet();
        if (live == nullptr || !live->Started()) return std::nullopt;
        return live->checkPointIndex;
    };
}

}  // namespace app
