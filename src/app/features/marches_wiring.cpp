#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "app/scenes/scene_orders.h"
#include "army/captives/captive_heroes.h"
#include "city/buildings/building_manager.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_factory.h"
#include "marches/march_lines/march_line_templates.h"
#include "marches/march_requests/march_requests.h"
#include "marches/march_timers/march_kinds.h"
#include "marches/march_timers/troop_attack_manager.h"
#include "marches/watchtower/watch_tower_layout.h"
#include "marches/watchtower/watch_tower_manager.h"
#include "ui/input/ui_layers.h"
#include "ui/navigation/object_pool.h"
#include "world/map_input/map_operation_hooks.h"

namespace app {
namespace {

using EnumData::TroopAttackPool;

// The marches' line colours, one for each family, and the king's, whatever the family.
constexpr glm::vec4 Colour(std::uint32_t hex) {
    return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f, float(hex & 0xFF) / 255.0f, 1.0f};
}

void Colours(marches::TroopAttackManager& marches) {
    marches.attackAndRallyLinesColor = Colour(0xE0483C);
    marches.scoutLineColor = Colour(0x6CC0F0);
    marches.sendResourcesColor = Colour(0xDB7A3C);
    marches.troopDonationColor = Colour(0x3FBF4A);
    marches.heroReturnMarchColor = Colour(0xFFF4DA);
    marches.kingMarchColor = Colour(0xF7C43F);
}

marches::WatchTowerManager* WatchTower() { return marches::WatchTowerManager::instance.TryGet(); }

// What the captives ask of the marches: the hero's way home drawn on the map, and the watchtower's warning of a
// hero coming home.
void WireCaptives() {
    army::CaptiveHeroes::Hooks& captives = army::CaptiveHeroes::hooks();
    captives.showMarch = [](core::KingdomViewTimerDataUnit& timer) {
        // The kind's own label ("hero Returning", no name), as every march of the table has.
        if (const marches::MarchKind* kind = marches::KindOf(timer.marchType)) {
            timer.uiData = marches::LabelOf(*kind, timer.attacker_username);
        }
        if (auto* factory = marches::TroopAttackManager::instance.TryGet()) factory->ShowMarch(timer);
    };
    captives.addWatchTowerWarning = [](const std::string& id, const std::string& userName,
                                       const std::string& coordinates, std::int64_t arrivalTime) {
        marches::WatchTowerManager* tower = WatchTower();
        if (tower == nullptr) return;
        marches::WatchTowerDataHolder holder;
        holder.id = id;
        holder.userName = userName;
        holder.marchPurpose = "Returning";
        holder.userCoordinates = coordinates;
        holder.arrivalTime = std::to_string(arrivalTime);
        tower->AddNotificationInWatchTower(holder);
    };
    captives.heroReturnSpeedUp = marches::TroopAttackManager::SpeedUpHookOf(EnumData::MarchTimerTypes::heroReturning);
    captives.deleteWatchTowerWarning = [](const std::string& id) {
        if (marches::WatchTowerManager* tower = WatchTower()) tower->DeleteWatchTowerNotification(id);
    };
}

// The watchtower's warning list, opened by its icon on the bar (shown while warnings stand) and from its panel in
// the building screen; the glow over the bars and screens; the benefit list in that panel.
void WireWatchTower(FeatureWiring& wiring) {
    auto* tower = wiring.managers.GetComponentInChildren<marches::WatchTowerManager>(true);
    if (tower == nullptr) {
        engine::LogError("WireWatchTower: the city has no watchtower registry; warnings are kept without a screen");
        return;
    }
    const engine::Handle<engine::Object> screen(marches::BuildWatchTowerScreen(wiring.screens, *tower));
    engine::Object& glow = wiring.scene.CreateRoot("Watchtower Glow");
    engine::MakeCanvas(glow, kWatchTowerGlowOrder);
    glow.SetLayer(ui::kUILayer);
    marches::BuildWatchTowerGlow(glow, *tower);
    const auto open = [screen] {
        if (engine::Object* shown = screen.TryGet()) shown->SetActive(true);
    };
    OpenerAction(Opener::Watchtower) = open;
    // The icon shows only while warnings stand. A gameplay scene built again (a restart) finds the opener filled
    // from the one before, which shows its button: hide it until this scene's first warning.
    if (engine::Object* side = wiring.bars.FindDeep("SideOpeners")) {
        if (engine::Object* icon = side->Find("Watchtower")) {
            icon->SetActive(false);
            tower->notificationIcon = *icon;
        }
    }
    auto* buildings = wiring.managers.GetComponentInChildren<city::BuildingManager>(true);
    if (buildings == nullptr) return;
    for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
        if (panel != nullptr && entry.building_id == "Watchtower") marches::BuildWatchTowerPanel(*panel, *tower, open);
    }
}

}  // namespace

// The marches: the factory of march timers with the line templates it lays on the map (under the map's root, so
// they show only with the map), and the map popup's march buttons.
void WireMarches(FeatureWiring& wiring) {
    engine::Object& home = wiring.managers.AddChild("Marches");
    auto& factory = home.AddComponent<marches::TroopAttackManager>();
    Colours(factory);
    factory.notifierTileSize = 0.3f;
    factory.troopHeight = 0.04f;

    engine::Object* map = wiring.scene.FindRoot("Kingdom Map");
    engine::Object& lines = map != nullptr ? map->AddChild("March Lines") : wiring.scene.CreateRoot("March Lines");
    if (map == nullptr) {
        engine::LogError("WireMarches: no kingdom map; the march lines stand hidden");
        lines.SetActive(false);
    }
    auto& pool = home.AddComponent<ui::ObjectPool>();
    for (const TroopAttackPool kind :
         {TroopAttackPool::AttackBattalion, TroopAttackPool::SingleTroopMarch, TroopAttackPool::ScoutingCrow}) {
        ui::PoolUnit unit;
        unit.name = std::string(engine::NameOf(kind));
        unit.parent = lines;
        unit.objectToPool = [kind](engine::Object& under) -> engine::Object& {
            return marches::BuildMarchLine(under, kind);
        };
        pool.Pool.push_back(std::move(unit));
    }
    factory.troopAttackNotifierPool = pool;

    world::MapOperationHooks::Get().ScoutingEnemy = [] { marches::MarchRequests::ScoutingEnemy(); };
    WireCaptives();
    WireWatchTower(wiring);
}

}  // namespace app
