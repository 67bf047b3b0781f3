/*
 * Works out the stronghold's city-wide totals from the highest stronghold level's parameters, the
 * research and VIP percents, and the running shop boosts. RefreshActiveBoosts drives the work: it
 * clears the public totals, adds the sources in turn and lets BuildingManager add the shop part
 * last. Param and GetTotalProductionPerHour read the building tables, while Percent and Raised
 * wrap the research manager. A missing manager or table row adds nothing or leaves a value
 * unraised instead of stopping the refresh. The panel reads the totals as plain fields, so it
 * shows the figures of the last refresh.
 */
#include "city/stronghold/stronghold_manager_deux.h"

#include <cmath>

#include "city/buildings/building_manager.h"
#include "engine/base/log.h"
#include "progression/research/research_manager.h"

namespace city {
namespace {

using Lesson = EnumData::ResearchLesson;
using Vip = EnumData::VIPLevelBenefits;

const progression::ResearchManager* Research() { return progression::ResearchManager::instance.TryGet(); }

// The summed percent of the lessons and, while VIP is active, of the benefit.
std::int64_t Percent(Vip benefit, const std::vector<Lesson>& lessons) {
    // Without a research manager there is no boost, so the result is 0. The cast drops the
    // fraction: 12.9 percent counts as 12.
    const progression::ResearchManager* research = Research();
    if (research == nullptr) return 0;
    return static_cast<std::int64_t>(research->GetTotalPercentageEffect(static_cast<int>(benefit), lessons));
}

// `value` raised by the lessons' and the benefit's percent.
double Raised(Vip benefit, const std::vector<Lesson>& lessons, double value) {
    // With no research manager the value comes back as it was, so base production and march size
    // still count.
    const progression::ResearchManager* research = Research();
    if (research == nullptr) return value;
    return research->GetModifiedEffectedValue(static_cast<int>(benefit), lessons, value, true);
}

struct ProducerRule {
    EnumData::Buildings building;
    Vip benefit;
    Lesson lesson;
};
// Ties a producing building to the benefit and the lesson of its own resource. The general
// RESOURCE_PRODUCTION lesson is left out because GetTotalProductionPerHour adds it for all of
// them; a building absent from this table yields 0 there.
constexpr ProducerRule kProducers[] = {
    {EnumData::Buildings::Villa, Vip::SILVER_PRODUCTION, Lesson::SILVER_PRODUCTION},
    {EnumData::Buildings::Quarry, Vip::STONE_PRODUCTION, Lesson::STONE_PRODUCTION},
    {EnumData::Buildings::Mine, Vip::ORE_PRODUCTION, Lesson::ORE_PRODUCTION},
    {EnumData::Buildings::Farm, Vip::FOOD_PRODUCTION, Lesson::FOOD_PRODUCTION},
    {EnumData::Buildings::LoggingCamp, Vip::WOOD_PRODUCTION, Lesson::WOOD_PRODUCTION},
};

}  // namespace

// The enum value is used directly as the index into modParamList, so the enum's order has to match
// the table's. An empty result means no stronghold (level -1), no building manager, no table row
// or too short a list, and callers can tell it from a stored 0.
std::optional<std::int64_t> StrongholdManagerDeux::Param(EnumData::StrongholdFunctions function) const {
    const int level = GetMaxLevelAvailable();
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    if (level == -1 || buildings == nullptr) return std::nullopt;
    const BuildingInfoDataRarid* row = buildings->GetBuildingInfoFromLevelAndBuildingID(level, "Stronghold");
    const auto index = static_cast<std::size_t>(function);
    if (row == nullptr || index >= row->modParamList.size()) return std::nullopt;
    return row->modParamList[index].value;
}

// Zeroes the running totals only. allAttackBoosts is left alone, since RefreshActiveBoosts
// replaces it whole, and so are the feast time and the upkeep.
void StrongholdManagerDeux::ResetAllBoostData() {
    currentMarchSize = currentMaxMarchSlots = currentMaxAllianceHelps = currentMaxEncampmentSlots = 0;
    currentFarmActiveBoost = farmProductionPerHour = currentMineActiveBoost = mineProductionPerHour = 0;
    currentLoggingCampActiveBoost = loggingCampProductionPerHour = currentVillaActiveBoost = 0;
    vilaProductionPerHour = currentQuarryActiveBoost = quarryProductionPerHour = 0;
    currentAttackActiveBoost = currentDefenseActiveBoost = currentHealthActiveBoost = 0;
    currentRallySizeActiveBoost = 0;
}

void StrongholdManagerDeux::RefreshActiveBoosts() {
    // The reset has to come first because the totals below are built with +=; without it a second
    // refresh would turn a 20 percent boost into 40.
    ResetAllBoostData();
    AttackBoost attack;
    // The VIP share stands alone by passing no lessons, and the fields after it pass Vip::NONE
    // with one lesson each, so the panel can add them up without counting a source twice.
    attack.VIP_Boost = Percent(Vip::TROOP_ATTACK_BONUS, {});
    attack.Infantry_Boost = Percent(Vip::NONE, {Lesson::INFANTRY_ATTACK});
    attack.Ranged_Boost = Percent(Vip::NONE, {Lesson::RANGED_ATTACK});
    attack.Calvary_Boost = Percent(Vip::NONE, {Lesson::CALVARY_ATTACK});
    attack.Seige_Boost = Percent(Vip::NONE, {Lesson::SEIGE_ATTACK});
    attack.Troop_Attack_Boost = Percent(Vip::NONE, {Lesson::COMBAT_TROOP_ATTACK});
    attack.Wall_Trap_Boost = Percent(Vip::NONE, {Lesson::WALL_TRAP_ATTACK});
    attack.Hero_Attack_Boost = Percent(Vip::NONE, {Lesson::HERO_ATTACK});
    attack.Troop_March_Boost = Percent(Vip::NONE, {Lesson::MARCH_TROOP_ATTACK});
    allAttackBoosts = attack;

    // Without a stronghold its parameters are missing: the caps stay at zero.
    if (const auto size = Param(EnumData::StrongholdFunctions::March_Size)) {
        currentMarchSize += static_cast<std::int64_t>(
            Raised(Vip::NONE, {Lesson::MARCH_MARCH_SIZE_INCREASE}, static_cast<double>(*size)));
    }
    if (const auto slots = Param(EnumData::StrongholdFunctions::March_Slots)) {
        // The lesson's effect is a count of slots, not a percent.
        currentMaxMarchSlots += *slots + Percent(Vip::NONE, {Lesson::ADDITIONAL_MARCH_SLOT});
    }
    if (const auto helps = Param(EnumData::StrongholdFunctions::Max_Helps)) currentMaxAllianceHelps += *helps;
    if (const auto camps = Param(EnumData::StrongholdFunctions::Encampment_Slots)) currentMaxEncampmentSlots += *camps;

    currentFarmActiveBoost += Percent(Vip::FOOD_PRODUCTION, {Lesson::RESOURCE_PRODUCTION, Lesson::FOOD_PRODUCTION});
    // This total joins the VIP benefit with the march and combat lessons only. The panel's attack
    // heading sums the AttackBoost fields instead, hero and wall trap included, so the two figures
    // can differ.
    currentAttackActiveBoost +=
        Percent(Vip::TROOP_ATTACK_BONUS, {Lesson::MARCH_TROOP_ATTACK, Lesson::COMBAT_TROOP_ATTACK});
    currentDefenseActiveBoost +=
        Percent(Vip::TROOP_DEFENCE_BONUS, {Lesson::MARCH_TROOP_DEFENSE, Lesson::COMBAT_TROOP_DEFENSE});
    currentHealthActiveBoost +=
        Percent(Vip::TROOP_HEALTH_BONUS, {Lesson::MARCH_TROOP_HEALTH, Lesson::COMBAT_TROOP_HEALTH});
    currentRallySizeActiveBoost += Percent(Vip::NONE, {Lesson::RALLY_MARCH_SIZE_INCREASE, Lesson::RALLY_SIZE_INCREASE});
    // The plots are summed as doubles and cut to a whole number once, so two plots of 10.5 give 21
    // rather than 20.
    farmProductionPerHour += static_cast<std::int64_t>(GetTotalProductionPerHour(EnumData::Buildings::Farm));
    currentMineActiveBoost += Percent(Vip::ORE_PRODUCTION, {Lesson::RESOURCE_PRODUCTION, Lesson::ORE_PRODUCTION});
    mineProductionPerHour += static_cast<std::int64_t>(GetTotalProductionPerHour(EnumData::Buildings::Mine));
    currentLoggingCampActiveBoost +=
        Percent(Vip::WOOD_PRODUCTION, {Lesson::RESOURCE_PRODUCTION, Lesson::WOOD_PRODUCTION});
    loggingCampProductionPerHour +=
        static_cast<std::int64_t>(GetTotalProductionPerHour(EnumData::Buildings::LoggingCamp));
    currentVillaActiveBoost +=
        Percent(Vip::SILVER_PRODUCTION, {Lesson::RESOURCE_PRODUCTION, Lesson::SILVER_PRODUCTION});
    vilaProductionPerHour += static_cast<std::int64_t>(GetTotalProductionPerHour(EnumData::Buildings::Villa));
    currentQuarryActiveBoost += Percent(Vip::STONE_PRODUCTION, {Lesson::RESOURCE_PRODUCTION, Lesson::STONE_PRODUCTION});
    quarryProductionPerHour += static_cast<std::int64_t>(GetTotalProductionPerHour(EnumData::Buildings::Quarry));

    // The shop boosts that run stay in the totals; the next boost fetch replaces them as a set.
    if (const BuildingManager* buildings = BuildingManager::instance.TryGet()) buildings->AddRunningShopBoosts(*this);
}

double StrongholdManagerDeux::GetTotalProductionPerHour(EnumData::Buildings building) const {
    const ProducerRule* rule = nullptr;
    for (const ProducerRule& each : kProducers) {
        if (each.building == building) rule = &each;
    }
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    const LevelRegistry* registry = BuildingManager::RegistryOf(building);
    if (rule == nullptr || buildings == nullptr || registry == nullptr) return 0.0;
    const std::string name(NameOf(building));
    double total = 0.0;
    for (const std::string& plot : buildings->GetPlotIDListForBuildingID(name)) {
        const auto level = registry->plotToLevelDic.find(plot);
        if (level == registry->plotToLevelDic.end()) continue;  // a first construction still running
        const BuildingInfoDataRarid* row = buildings->GetBuildingInfoFromLevelAndBuildingID(level->second, name);
        if (row == nullptr || row->modParamList.empty()) continue;
        // The raise is applied plot by plot, as plots can stand at different levels and so have
        // different base rates. The rate is the first entry of the level's modParamList.
        total += Raised(rule->benefit, {Lesson::RESOURCE_PRODUCTION, rule->lesson}, row->modParamList.front().value);
    }
    return total;
}

}  // namespace city
