#include <memory>

#include "app/features/feature_wiring.h"
#include "app/scenes/gameplay_hud.h"
#include "app/scenes/hud_openers.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/camera_x.h"
#include "world/cameras/view_switch.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_objects/kingdom_templates.h"
#include "world/placement/kingdom_object_pool.h"

namespace app {
namespace {

using world::KingdomObjectType;

// The ground's collider reaches this far past the kingdom's edge, so that a view near the edge still finds it.
constexpr float kGroundMargin = 40.0f;
constexpr int kMapGroundLayer = 16;

// Copies of each kind made when the map wakes. The first windows are placed during the start, so they make what
// they need; more would only hold memory.
constexpr int kFirstCopies = 0;

}  // namespace

// The kingdom map: its root in the scene (shown only in the kingdom view), the ground that the map's rays
// find, the region markers, the border wall, the pools of map objects and the handler that fills them.
void WireKingdomMap(FeatureWiring& wiring) {
    world::ViewSwitch* switcher = wiring.managers.GetComponent<world::ViewSwitch>();
    if (switcher == nullptr) {
        engine::LogError("WireKingdomMap: no view switch; the map stays out of the scene");
        return;
    }
    world::ViewSwitch& views = *switcher;
    engine::Object& root = wiring.scene.CreateRoot("Kingdom Map");
    root.SetActive(false);

    engine::Object& ground = root.AddChild("Kingdom Ground");
    ground.SetTag("KingdomGround");
    ground.SetLayer(kMapGroundLayer);
    auto& box = ground.AddComponent<engine::BoxCollider>();
    const float extent = world::kKingdomCells + 2.0f * kGroundMargin;
    box.size = {extent, 1.0f, extent};
    box.center = {world::kKingdomCells * 0.5f, -0.5f, world::kKingdomCells * 0.5f};

    const glm::ivec2 cells{static_cast<int>(world::kKingdomCells), static_cast<int>(world::kKingdomCells)};
    world::BuildKingdomGround(ground, cells);
    engine::Object& volcano = world::BuildRegionMarker(root, world::KingdomRegion::Volcanic);
    engine::Object& desert = world::BuildRegionMarker(root, world::KingdomRegion::Desert);
    engine::Object& walls = world::BuildBorderWalls(root, cells);

    engine::Object& home = wiring.managers.AddChild("Kingdom");
    auto& pool = home.AddComponent<world::KingdomObjectPool>();
    for (KingdomObjectType kind : world::kPooledKinds) {
        engine::Object& parent = root.AddChild(std::string(engine::NameOf(kind)) + " Pool");
        world::KingdomObjectPool::PoolUnit unit;
        unit.type = kind;
        unit.parent = parent;
        unit.count = kFirstCopies;
        unit.prefab = [kind](engine::Object& under) -> engine::Object& {
            return world::MakeKingdomTemplate(kind, under);
        };
        pool.pool.push_back(std::move(unit));
    }

    auto& handler = home.AddComponent<world::KingdomObjectHandler>();
    handler.ground = ground;
    handler.goldCastleMat = world::GoldCastleMaterial();
    handler.normalCastleMat = world::NormalCastleMaterial();
    handler.volcano = volcano;
    handler.desert = desert;
    handler.walls = walls;
    handler.smallLakeSize = {2.0f, 2.0f};
    handler.mediumLakeSize = {3.0f, 3.0f};
    handler.largeLakeSize = {5.0f, 4.0f};
    handler.treeLoadRangeX = handler.treeLoadRangeY = 60;
    handler.elementsLoadRangeX = handler.elementsLoadRangeY = 40;
    handler.treeLoadDistanceDiff = 8.0f;
    handler.elementsLoadDistanceDiff = 12.0f;
    handler.wallsLoadDistanceDiff = 30.0f;
    handler.refreshRate = 20.0f;
    handler.cameraX = views.rigs.kingdom;
    if (world::CameraManager* cameras = views.rigs.manager.TryGet()) handler.kingdomCamera = cameras->mainCamera;
    views.kingdomMap = root;

    // The bar's view button goes to the map and back, and names the view it leads to.
    engine::Handle<world::ViewSwitch> switchHandle(views);
    engine::Handle<engine::Label> caption = wiring.hud.viewSwitchCaption;
    OpenerAction(Opener::ViewSwitch) = [switchHandle, caption] {
        world::ViewSwitch* live = switchHandle.TryGet();
        if (live == nullptr) return;
        if (live->InKingdomView()) {
            live->CastleViewButton();
        } else {
            live->KingdomViewButton();
        }
        // The caption and the shadow under it.
        engine::Label* text = caption.TryGet();
        engine::Object* labels = text != nullptr ? text->Owner().Parent() : nullptr;
        if (labels == nullptr) return;
        std::vector<engine::Label*> found;
        labels->GetComponentsInChildren(found, true);
        for (engine::Label* label : found) label->SetText(live->InKingdomView() ? "City" : "Map");
    };
    // The bar hid the button while nothing filled it.
    for (engine::Object* at = caption.TryGet() != nullptr ? &caption->Owner() : nullptr; at != nullptr;
         at = at->Parent()) {
        if (at->GetComponent<engine::Button>() != nullptr) {
            at->SetActive(true);
            break;
        }
    }
}

}  // namespace app
