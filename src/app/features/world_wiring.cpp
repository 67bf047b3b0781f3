#include "app/features/feature_wiring.h"
#include "app/scenes/scene_orders.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/castle_camera.h"
#include "ui/input/ui_layers.h"
#include "ui/input/ui_object_detector.h"
#include "ui/navigation/ui_manager.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/view_switch.h"

namespace app {

// The world feature puts the two camera rigs and the gesture surface into the gameplay scene. The view-switch
// opener stays unfilled, and so hidden, until the kingdom map stands in the scene for the switch to show.
void WireWorld(FeatureWiring& wiring) {
    if (!ui::UIObjectDetector::instance.Alive()) wiring.managers.AddComponent<ui::UIObjectDetector>();
    engine::Camera* camera = ui::CastleCamera().TryGet();
    if (camera == nullptr) {
        engine::LogError("WireWorld: the city gave no castle camera; the views cannot be moved");
        return;
    }
    engine::Object& surfaceCanvas = wiring.scene.CreateRoot("Gesture Canvas");
    engine::MakeCanvas(surfaceCanvas, kGestureSurfaceOrder);
    surfaceCanvas.SetLayer(ui::kDefaultLayer);  // not "UI": a touch here is a touch on the city
    world::CameraRigs rigs = world::BuildCameraRigs(wiring.scene, wiring.managers, surfaceCanvas, *camera);
    auto& views = wiring.managers.AddComponent<world::ViewSwitch>();
    views.menus = wiring.menus;
    views.rigs = rigs;
    views.castleScenery = {engine::Handle<engine::Object>(wiring.scene.FindRoot("Castle City")), rigs.castleGround};
    WireKingdomMap(wiring);
    WireMapObjects(wiring);
    WireMapInput(wiring);
}

}  // namespace app
