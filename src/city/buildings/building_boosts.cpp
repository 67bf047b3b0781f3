// The shop boosts on the city: the glow on the boosted buildings' plots and their share of the stronghold's
// totals, put on by the boost fetch and taken off by the server's expiry push.

#include <algorithm>
#include <optional>

#include "city/buildings/building_boost_glow_indicator.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "city/registries/level_registry.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "engine/base/log.h"
#include "progression/shop/shop_enums.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"

namespace city {
namespace {

using B = EnumData::Buildings;

// Ties a boost type to the building kind that shows it and, as a pointer to member, to the
// stronghold total it feeds. Adding and taking off go through the same row, so both reach the same
// total.
struct BoostRule {
    EnumData::BoostTypes type;
    std::optional<B> building;  // the kind that glows
    std::int64_t StrongholdManagerDeux::* total;
};

// AttackBonus and DefenceBonus name no building: they change a total but light no production plot.
// A type without a row here gets neither.
constexpr BoostRule kRules[] = {
    {EnumData::BoostTypes::FarmBoost, B::Farm, &StrongholdManagerDeux::currentFarmActiveBoost},
    {EnumData::BoostTypes::LoggingCampBoost, B::LoggingCamp, &StrongholdManagerDeux::currentLoggingCampActiveBoost},
    {EnumData::BoostTypes::OreBoost, B::Mine, &StrongholdManagerDeux::currentMineActiveBoost},
    {EnumData::BoostTypes::SilverBoost, B::Villa, &StrongholdManagerDeux::currentVillaActiveBoost},
    {EnumData::BoostTypes::StoneBoost, B::Quarry, &StrongholdManagerDeux::currentQuarryActiveBoost},
    {EnumData::BoostTypes::AttackBonus, std::nullopt, &StrongholdManagerDeux::currentAttackActiveBoost},
    {EnumData::BoostTypes::DefenceBonus, std::nullopt, &StrongholdManagerDeux::currentDefenseActiveBoost},
};

// Gives null both for a name that is no BoostTypes value and for a type without a row, so callers
// check for null before they touch a total. "FarmBoost", for example, leads to B::Farm and
// currentFarmActiveBoost.
const BoostRule* RuleOf(const std::string& boost_type) {
    const auto type = ValueOfName<EnumData::BoostTypes>(boost_type);
    if (!type) return nullptr;
    for (const BoostRule& rule : kRules) {
        if (rule.type == *type) return &rule;
    }
    return nullptr;
}

// The value of the shop item that gave the boost.
std::optional<std::int64_t> BoostValue(const std::string& shop_id) {
    const progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    const progression::ShopItemScript* item =
        shop != nullptr ? shop->GetShopItemScriptDataFromShopID(shop_id) : nullptr;
    // Also reached when the shop itself is not there. Callers then leave the totals alone.
    if (item == nullptr) {
        engine::LogError("No Shop Item for shopId: {}", shop_id);
        return std::nullopt;
    }
    // The offer's value: a boost keeps it after the player's last unit of the item is used.
    const std::int64_t value = item->shopPackDataUnit.affected_value;
    engine::Log("affected_value: {} of Item: {}", value, item->shopPackDataUnit.name);
    return value;
}

}  // namespace

void BuildingManager::SetBoostGlowOnGivenPlotId(const std::string& plotId, glm::vec4 glowColor,
                                                bool glowActivationState) {
    const PlotDataRef plot = FindPlot(plotId);
    if (plot == nullptr) {
        engine::LogError("No Plot for given plotId: {}", plotId);
        return;
    }
    const PlotElement3D* element = plot->plotElement.TryGet();
    // A plot whose element or indicator is gone is passed over quietly; only an unknown plot id is
    // logged.
    if (BuildingBoostGlowIndicator* glow = element != nullptr ? element->boostGlowIndicator.TryGet() : nullptr) {
        glow->UpdateColorAndSetActiveToggle(glowColor, glowActivationState);
    }
}

// Takes the fetched list as the whole running set. With a farm boost of 25 in the totals, a second
// fetch that still lists it goes 25, 0, 25 and not up to 50. A failed answer, or one without data,
// returns before anything changes, while an empty list still takes the old values off.
void BuildingManager::ActivateUserBoosts(const std::string& json) {
    const UserBoost::AllActiveShopBoosts answer = UserBoost::AllActiveShopBoosts::parse(json);
    if (!answer.success || !answer.data) return;
    StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet();
    // The fetch replaces the running set: what the totals held of the last one comes off first, so that a
    // boost that still runs counts once.
    for (const AppliedBoost& old : appliedBoosts_) {
        const BoostRule* rule = RuleOf(old.boost_type);
        // The value is looked up in the shop again from the shop id, so what comes off equals what
        // went on as long as the item's affected_value stays the same.
        const std::optional<std::int64_t> value = BoostValue(old.shop_id);
        if (rule != nullptr && value && stronghold != nullptr) stronghold->*(rule->total) -= *value;
    }
    appliedBoosts_.clear();
    for (const UserBoost::AllActiveShopBoostsDataUnit& boost : *answer.data) {
        // The altar is recognised by the boost's resource and not by its type, so this stands
        // apart from the rule table and runs before a type without a rule is skipped.
        if (boost.boost_resource == "Altar") {
            if (LevelRegistry* altar = RegistryOf(B::Altar)) altar->shopBoostActive = true;
            for (const std::string& plot : GetPlotIDListForBuildingID("Altar")) {
                SetBoostGlowOnGivenPlotId(plot, kAltarGlow, true);
            }
        }
        const BoostRule* rule = RuleOf(boost.boost_type);
        if (rule == nullptr) continue;
        if (rule->building) {
            if (LevelRegistry* registry = RegistryOf(*rule->building)) registry->shopBoostActive = true;
            for (const std::string& plot : GetPlotIDListForBuildingID(std::string(NameOf(*rule->building)))) {
                SetBoostGlowOnGivenPlotId(plot, kProductionGlow, true);
            }
        }
        const std::optional<std::int64_t> value = BoostValue(boost.shop_id);
        // A boost without a known value keeps its glow but is not recorded, so its expiry
        // subtracts nothing.
        if (!value || stronghold == nullptr) continue;
        stronghold->*(rule->total) += *value;
        // Recorded only together with the addition above: each entry in appliedBoosts_ stands for
        // one value held in the totals.
        appliedBoosts_.push_back({boost.boost_type, boost.shop_id});
    }
}

// Adds the recorded boosts to the stronghold passed in and leaves the record as it is. The totals
// must not hold these values yet, since a second call on the same totals would count them twice.
void BuildingManager::AddRunningShopBoosts(StrongholdManagerDeux& stronghold) const {
    for (const AppliedBoost& boost : appliedBoosts_) {
        const BoostRule* rule = RuleOf(boost.boost_type);
        const std::optional<std::int64_t> value = BoostValue(boost.shop_id);
        if (rule != nullptr && value) stronghold.*(rule->total) += *value;
    }
}

void BuildingManager::OnBoostExpiration(const std::string& json) {
    engine::Log("boostexpirationupdate: {}", json);
    const UserBoost::UserBoostSocketListener payload = UserBoost::UserBoostSocketListener::parse(json);
    if (!payload.success) return;
    const BoostRule* rule = RuleOf(payload.boost_type);
    // Comes before the rule check, so an altar boost whose type has no rule still loses its glow.
    if (payload.boost_resource == "Altar") {
        if (LevelRegistry* altar = RegistryOf(B::Altar)) altar->shopBoostActive = false;
        for (const std::string& plot : GetPlotIDListForBuildingID("Altar")) {
            SetBoostGlowOnGivenPlotId(plot, kGlowOff, false);
        }
    }
    if (rule == nullptr) return;
    if (rule->building) {
        if (LevelRegistry* registry = RegistryOf(*rule->building)) registry->shopBoostActive = false;
        for (const std::string& plot : GetPlotIDListForBuildingID(std::string(NameOf(*rule->building)))) {
            SetBoostGlowOnGivenPlotId(plot, kGlowOff, false);
        }
    }
    // Only a value that a fetch added comes off: a boost won since the last fetch is not in the totals.
    const auto applied = std::find_if(appliedBoosts_.begin(), appliedBoosts_.end(), [&](const AppliedBoost& each) {
        // Both type and shop id must match, because two shop items can give the same type with
        // different values. One push takes off one entry, even if two are alike.
        return each.boost_type == payload.boost_type && each.shop_id == payload.shop_id;
    });
    if (applied == appliedBoosts_.end()) {
        engine::Log("BuildingManager: the expired {} was not in the totals", payload.boost_type);
        return;
    }
    const std::optional<std::int64_t> value = BoostValue(payload.shop_id);
    StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet();
    // The entry stays in the list when nothing can be subtracted, so record and totals still
    // agree.
    if (!value || stronghold == nullptr) return;
    stronghold->*(rule->total) -= *value;
    appliedBoosts_.erase(applied);
}

}  // namespace city
