#include <memory>
#include <string_view>
#include <utility>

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

// The size of a big area's rectangle in cells, or the whole kingdom when it has not come.
glm::ivec2 AreaCells(const world::KingdomObjectHandler& map, std::string_view id) {
    if (map.bigAreaData != nullptr) {
        for (const world::KingdomElementsDataUnit& area : map.bigAreaData->data) {
            if (area.element_id == id) return {area.max_x - area.min_x + 1, area.max_y - area.min_y + 1};
        }
    }
    return {static_cast<int>(world::kKingdomCells), static_cast<int>(world::kKingdomCells)};
}

// The map's land, built when the map is first looked at: the city, where the game starts, need not hold it.
void BuildScenery(world::KingdomObjectHandler& map) {
    const glm::ivec2 kingdom = AreaCells(map, "kingdom");
    if (engine::Object* ground = map.ground.TryGet()) world::BuildKingdomGround(*ground, kingdom);
    const std::pair<engine::Object*, world::KingdomRegion> regions[] = {
        {map.volcano.TryGet(), world::KingdomRegion::Volcanic}, {map.desert.TryGet(), world::KingdomRegion::Desert}};
    for (const auto& [marker, region] : regions) {
        if (marker == nullptr) continue;
        engine::Object& land = world::BuildRegionMarker(*marker, region);
        world::FitRegionMarker(land, AreaCells(map, region == world::KingdomRegion::Volcanic ? "volcanic" : "desert"));
    }
    if (engine::Object* holder = map.walls.TryGet()) {
        engine::Object& walls = world::BuildBorderWalls(*holder, kingdom);
        map.walls = walls;
        map.wallList.clear();
        for (std::size_t i = 0; i < walls.ChildCount(); ++i) map.wallList.emplace_back(walls.Child(i));
    }
}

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

    // The markers stand where the big areas put them; their land, the grass and the wall come with the first look.
    engine::Object& volcano = root.AddChild("Volcanic Region");
    engine::Object& desert = root.AddChild("Desert Region");
    engine::Object& walls = root.AddChild("Kingdom Walls");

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
    // The server's three sizes, each drawn that many cells across on the lake's centre cell: even, so that the
    // water stands in the middle of the lake's cells.
    handler.smallLakeSize = {2.0f, 2.0f};
    handler.mediumLakeSize = {4.0f, 4.0f};
    handler.largeLakeSize = {6.0f, 4.0f};
    handler.treeLoadRangeX = handler.treeLoadRangeY = 60;
    handler.elementsLoadRangeX = handler.elementsLoadRangeY = 40;
    handler.treeLoadDistanceDiff = 8.0f;
    handler.elementsLoadDistanceDiff = 12.0f;
    handler.wallsLoadDistanceDiff = 30.0f;
    handler.refreshRate = 20.0f;
    handler.cameraX = views.rigs.kingdom;
    if (world::CameraManager* cameras = views.rigs.manager.TryGet()) handler.kingdomCamera = cameras->mainCamera;
    views.kingdomMap = root;
    views.beforeFirstKingdomView = [map = engine::Handle<world::KingdomObjectHandler>(handler)] {
        if (world::KingdomObjectHandler* live = map.TryGet()) BuildScenery(*live);
    };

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
