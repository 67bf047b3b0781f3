/*
 * Adds the report manager, builds its screens and button, and fills the callbacks that link it to
 * alliance, troop, building and march code. Questions from the reports go out through the
 * manager's own hooks, which look up the live managers and answer with an empty value when one is
 * absent. Calls from the marches come in through a handle to the report manager. The manager must
 * be added first, since the builders and the handle refer to it.
 */
#include <string_view>

#include "alliance/hub/alliance_manager_deux.h"
#include "app/features/feature_wiring.h"
#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_manager.h"
#include "city/buildings/building_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "marches/march_events/site_hooks.h"
#include "marches/march_timers/march_hooks.h"
#include "messaging/reports/report_layout.h"
#include "messaging/reports/report_manager.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_screen.h"

namespace app {
namespace {

// Returns the first match in depth-first order, the root included, or null. The unnamed namespace
// keeps this function private to its source file, so a function of the same name and signature
// elsewhere in app does not clash at link time.
engine::Object* FindIn(engine::Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Object& child : root.Children()) {
        if (engine::Object* found = FindIn(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The reports put their manager among the hub managers, their screens into the menu screens' places and their
// button (with the badge) on the mail menu, and answer the marches' calls when a scout or a gathering army is home.
void WireReports(FeatureWiring& wiring) {
    auto& reports = wiring.managers.AddComponent<messaging::ReportManager>();
    messaging::BuildReportScreens(wiring.screens, wiring.menus, reports);
    // The enum value serves as the index into the screen list, so it is checked against the size
    // before use: with 3 screens, 0 to 2 are read and 3 gives null. An empty handle at a valid
    // index gives null too.
    const auto menuIndex = static_cast<std::size_t>(EnumData::UIScreen::MailMenu);
    engine::Object* mailMenu =
        menuIndex < wiring.menus.uIscreens.size() ? wiring.menus.uIscreens[menuIndex].TryGet() : nullptr;
    // A missing menu and a menu without a Column both lead to the warning. Only the button is lost
    // then; the screens are already built and the hooks are still filled.
    if (engine::Object* column = mailMenu != nullptr ? FindIn(*mailMenu, "Column") : nullptr) {
        messaging::BuildReportsButton(*column, wiring.menus, reports);
    } else {
        engine::LogWarning("WireReports: no mail menu; the reports have no button");
    }

    messaging::ReportManager::Hooks& hooks = messaging::ReportManager::hooks();
    hooks.ownAllianceId = [] {
        const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
        return hub != nullptr ? hub->ownAllianceUIData.alliance_id : std::string();
    };
    // No value means that the troop manager or the unit is not there, which keeps an unknown troop
    // apart from one whose name is empty.
    hooks.troopName = [](const std::string& troopStatsId) -> std::optional<std::string> {
        const army::TroopManager* troops = army::TroopManager::instance.TryGet();
        if (troops == nullptr) return std::nullopt;
        const std::shared_ptr<army::TroopDataUnit> unit = troops->GetTroopDataUnit(troopStatsId);
        if (!unit) return std::nullopt;
        return unit->troopName;
    };
    hooks.buildingIcon = [](const std::string& kind) -> std::optional<engine::Sprite> {
        const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
        const auto* entry = buildings != nullptr ? buildings->GetBuildingIconSpriteFromID(kind) : nullptr;
        // An entry without an icon counts as no entry, so a sprite that is handed back is always a
        // set one.
        if (entry == nullptr || !entry->buildingIcon) return std::nullopt;
        return entry->buildingIcon;
    };
    hooks.troopGoldImage = [](const std::string& troopStatsId) -> std::optional<std::string> {
        const army::TroopManager* troops = army::TroopManager::instance.TryGet();
        return troops != nullptr ? troops->GetModelGoldImageFromID(troopStatsId) : std::nullopt;
    };

    // Each callback below keeps its own copy of this handle and does nothing once the report
    // manager is gone.
    const engine::Handle<messaging::ReportManager> handle(reports);
    marches::MarchHooks::Get().RefreshScoutingData = [handle] {
        if (messaging::ReportManager* live = handle.TryGet()) live->RefreshScoutingData();
    };
    marches::SiteHooks::Get().OpenGatheringResourcesReport = [handle] {
        if (messaging::ReportManager* live = handle.TryGet()) live->OpenGatheringResourcesReport();
    };
}

}  // namespace app
