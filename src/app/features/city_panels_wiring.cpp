/*
 * Walks the building manager's list once and fills each entry's panel according to its building
 * id. The building manager and the managers that feed the panels are looked up under the managers
 * object, so this has to run after they have been put there. The resource producers share one
 * template, which builds the panel and hands the resulting texts to the manager; the other
 * buildings have builders of their own that take the manager directly.
 */
#include "app/features/feature_wiring.h"
#include "art/icons/icon_catalogue.h"
#include "city/buildings/building_manager.h"
#include "city/production/farm_manager_deux.h"
#include "city/production/gymnos_manager_deux.h"
#include "city/production/logging_camp_manager_deux.h"
#include "city/production/mine_manager_deux.h"
#include "city/production/producer_panel.h"
#include "city/production/production_layout.h"
#include "city/production/quarry_manager_deux.h"
#include "city/production/store_house_manager_deux.h"
#include "city/production/villa_manager_deux.h"
#include "city/stronghold/stronghold_layout.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "city/treasury/treasury_layout.h"
#include "city/treasury/treasury_manager_deux.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace app {
namespace {

template <class T>
T* Find(engine::Object& managers) {
    return managers.GetComponentInChildren<T>(true);
}

// The production text has a different field name in each manager, so the caller passes it as a
// pointer to member and Manager is deduced from that. With
// &city::FarmManagerDeux::foodProductionText, the farm's manager is looked up and its
// foodProductionText is set. A field inherited from a base class would deduce the base instead.
// The remaining three fields must have the same names in each manager used here.
template <class Manager>
void Producer(engine::Object& panel, engine::Object& managers, std::string_view icon,
              engine::Handle<engine::Label> Manager::* production) {
    Manager* producer = Find<Manager>(managers);
    // Leaves before building, so a panel without its manager gets no texts that nothing would
    // fill.
    if (producer == nullptr) return;
    const city::ProducerTexts texts = city::BuildProducerPanel(panel, icon);
    producer->*production = texts.production;
    producer->productionStatusText = texts.productionStatusText;
    producer->activeBoostTextData = texts.activeBoostTextData;
    producer->activeBoostRow = texts.activeBoostRow;
}

}  // namespace

// The city's buildings that run something fill their own panels in the building screen: the treasury, the five
// producers, the storehouse, the gymnos and the stronghold.
void WireCityPanels(FeatureWiring& wiring) {
    engine::Object& managers = wiring.managers;
    city::BuildingManager* buildings = Find<city::BuildingManager>(managers);
    if (buildings == nullptr) {
        engine::LogError("WireCityPanels: the city has no building manager; its panels stay empty");
        return;
    }
    for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
        // An entry without a live panel is skipped alone; the rest of the list is still filled.
        if (panel == nullptr) continue;
        // The ids are compared exactly, case included. An id with no branch below, such as
        // "Forge", leaves its panel untouched here.
        const std::string& name = entry.building_id;
        if (name == "Treasury") {
            if (auto* treasury = Find<city::TreasuryManagerDeux>(managers)) city::BuildTreasuryPanel(*panel, *treasury);
        } else if (name == "Farm") {
            Producer(*panel, managers, icons::Food, &city::FarmManagerDeux::foodProductionText);
        } else if (name == "Mine") {
            Producer(*panel, managers, icons::Ore, &city::MineManagerDeux::oreProductionText);
        } else if (name == "Quarry") {
            Producer(*panel, managers, icons::Stone, &city::QuarryManagerDeux::stoneProductionText);
        } else if (name == "LoggingCamp") {
            Producer(*panel, managers, icons::Wood, &city::LoggingCampManagerDeux::woodProductionText);
        } else if (name == "Villa") {
            Producer(*panel, managers, icons::Silver, &city::VillaManagerDeux::silverProductiontext);
        } else if (name == "Storehouse") {
            if (auto* storehouse = Find<city::StoreHouseManagerDeux>(managers)) {
                city::BuildStorehousePanel(*panel, *storehouse);
            }
        } else if (name == "Stronghold") {
            if (auto* stronghold = Find<city::StrongholdManagerDeux>(managers)) {
                city::BuildStrongholdPanel(*panel, *stronghold);
            }
        } else if (name == "Gymnos") {
            if (auto* gymnos = Find<city::GymnosManagerDeux>(managers)) city::BuildGymnosPanel(*panel, *gymnos);
        }
    }
}

}  // namespace app
