// The one table from a building kind to its level registry.

#include "alliance/embassy/embassy_manager_deux.h"
#include "alliance/marketplace/marketplace_manager_deux.h"
#include "army/hospital/hospital_manager_deux.h"
#include "city/buildings/building_manager.h"
#include "city/production/farm_manager_deux.h"
#include "city/production/gymnos_manager_deux.h"
#include "city/production/logging_camp_manager_deux.h"
#include "city/production/mine_manager_deux.h"
#include "city/production/quarry_manager_deux.h"
#include "city/production/store_house_manager_deux.h"
#include "city/production/villa_manager_deux.h"
#include "city/registries/academy_manager_deux.h"
#include "city/registries/altar_manager_deux.h"
#include "city/registries/barrack_manager_deux.h"
#include "city/registries/forge_manager_deux.h"
#include "city/registries/level_registries.h"
#include "city/registries/prison_manager_deux.h"
#include "city/registries/wall_manager_deux.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "city/treasury/treasury_manager_deux.h"
#include "engine/scene/object.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/watchtower/watch_tower_manager.h"

namespace city {
namespace {

// Reads the class's static handle, which `RegistryManager::Awake` sets, and returns it as the
// common base. The result is null while no such manager is live, so callers have to check it.
template <class T>
LevelRegistry* Live() {
    return T::instance.TryGet();
}

}  // namespace

// Finds the live registry of a kind, or null when the kind keeps none or its manager is not there.
// A new kind with a registry needs a case here and a component in `AddLevelRegistries`; with only
// the case, the lookup finds nothing unless the component is added elsewhere.
LevelRegistry* BuildingManager::RegistryOf(EnumData::Buildings building) {
    using B = EnumData::Buildings;
    // There is no default label, so a compiler with switch warnings on can point out a kind that
    // was added to the enum without a case.
    switch (building) {
        case B::Academy:
            return Live<AcademyManagerDeux>();
        case B::Barracks:
            return Live<BarrackManagerDeux>();
        case B::Forge:
            return Live<ForgeManagerDeux>();
        case B::Villa:
            return Live<VillaManagerDeux>();
        case B::Treasury:
            return Live<TreasuryManagerDeux>();
        case B::Storehouse:
            return Live<StoreHouseManagerDeux>();
        case B::Altar:
            return Live<AltarManagerDeux>();
        case B::Prison:
            return Live<PrisonManagerDeux>();
        case B::Gymnos:
            return Live<GymnosManagerDeux>();
        case B::Marketplace:
            return Live<alliance::MarketplaceManagerDeux>();
        case B::HallOfWar:
            return Live<marches::HallOfWarManagerDeux>();
        case B::Hospital:
            return Live<army::HospitalManagerDeux>();
        case B::Embassy:
            return Live<alliance::EmbassyManagerDeux>();
        case B::Watchtower:
            return Live<marches::WatchTowerManager>();
        case B::Quarry:
            return Live<QuarryManagerDeux>();
        case B::Mine:
            return Live<MineManagerDeux>();
        case B::Farm:
            return Live<FarmManagerDeux>();
        case B::LoggingCamp:
            return Live<LoggingCampManagerDeux>();
        case B::Wall:
            return Live<WallManagerDeux>();
        case B::Stronghold:
            return Live<StrongholdManagerDeux>();
        // The graveyard keeps no levels, so null is its regular answer and not an error.
        case B::Graveyard:
            return nullptr;
    }
    // Reached only by a value that matches none of the cases, such as a number cast to the enum.
    return nullptr;
}

// Every registry on the given object, so that all twenty exist wherever the city does.
void AddLevelRegistries(engine::Object& home) {
    // Each class is added once. `RegistryManager::Awake` overwrites the static `instance`, so a
    // second component of the same class would take over the lookups from the first when it wakes.
    home.AddComponent<AcademyManagerDeux>();
    home.AddComponent<BarrackManagerDeux>();
    home.AddComponent<ForgeManagerDeux>();
    home.AddComponent<VillaManagerDeux>();
    home.AddComponent<TreasuryManagerDeux>();
    home.AddComponent<StoreHouseManagerDeux>();
    home.AddComponent<AltarManagerDeux>();
    home.AddComponent<PrisonManagerDeux>();
    home.AddComponent<GymnosManagerDeux>();
    home.AddComponent<alliance::MarketplaceManagerDeux>();
    home.AddComponent<marches::HallOfWarManagerDeux>();
    home.AddComponent<army::HospitalManagerDeux>();
    home.AddComponent<alliance::EmbassyManagerDeux>();
    home.AddComponent<marches::WatchTowerManager>();
    home.AddComponent<QuarryManagerDeux>();
    home.AddComponent<MineManagerDeux>();
    home.AddComponent<FarmManagerDeux>();
    home.AddComponent<LoggingCampManagerDeux>();
    home.AddComponent<WallManagerDeux>();
    home.AddComponent<StrongholdManagerDeux>();
}

// Runs before the new level is stored, so the gymnos builds its data from `levels` while the
// registry does not yet hold the plot being registered.
void BeforeFirstRegistration(EnumData::Buildings kind, LevelRegistry& registry,
                             const std::vector<BuildingLevelSpecific>& levels) {
    if (kind != EnumData::Buildings::Gymnos || registry.uiIsInitialised) return;
    // The flag is raised before the build, so a registration that happens during it does not start
    // a second one.
    registry.uiIsInitialised = true;
    // The cast is not checked at run time: `registry` must be the one that belongs to `kind`, as
    // `RegistryOf(kind)` returns it.
    static_cast<GymnosManagerDeux&>(registry).GenerateGymnosBuildingData(levels);
}

// Counterpart for the kinds whose tables are built once the level is stored. Both functions share
// the one flag, so a registry gets a single build however many plots follow.
void AfterFirstRegistration(EnumData::Buildings kind, LevelRegistry& registry,
                            const std::vector<BuildingLevelSpecific>& levels) {
    using B = EnumData::Buildings;
    // A gymnos that went through `BeforeFirstRegistration` already has the flag set and leaves
    // here.
    if (registry.uiIsInitialised) return;
    switch (kind) {
        // Each case raises the flag first and then casts to the manager of its kind, so the same
        // match between `kind` and `registry` is required.
        case B::HallOfWar:
            registry.uiIsInitialised = true;
            static_cast<marches::HallOfWarManagerDeux&>(registry).InitializeHallOfWarBenefits(levels);
            break;
        case B::Embassy:
            registry.uiIsInitialised = true;
            static_cast<alliance::EmbassyManagerDeux&>(registry).InitializeEmbassyBenefits(levels);
            break;
        case B::Watchtower:
            registry.uiIsInitialised = true;
            static_cast<marches::WatchTowerManager&>(registry).InitializeWatchTowerBenefits(levels);
            break;
        // Other kinds build nothing and keep the flag false, so they come through here again at
        // each registration without effect.
        default:
            break;
    }
}

}  // namespace city
