/*
 * Keeps a two-level list of troop types and their tiers and drains it greedily into a march.
 * Counts go in through the tiers that Find returns, and pickTroops then moves troops from those
 * counts into totalSelected until marchSize is reached. List order is the whole priority rule, so
 * the order of the add calls decides who marches first.
 */
#include "marches/set_out/troop_selection_algo.h"

#include <algorithm>
#include <utility>

namespace marches {

TroopSelectionAlgo::TroopTier& TroopSelectionAlgo::TroopType::addTier(std::string name, std::int64_t count) {
    return mtroopTiers.emplace_back(TroopTier{std::move(name), count});
}

TroopSelectionAlgo::TroopTier* TroopSelectionAlgo::TroopType::getTier(std::string_view name) {
    const auto found = std::ranges::find(mtroopTiers, name, &TroopTier::mtroopTierName);
    return found != mtroopTiers.end() ? &*found : nullptr;
}

TroopSelectionAlgo TroopSelectionAlgo::InStrengthOrder() {
    TroopSelectionAlgo algo;
    for (const char* type : {"CALVARY", "RANGED", "INFANTRY", "SEIGE"}) {
        // This reference points into the vector, and the next addTroopType may reallocate it, so
        // the type gets its tiers before another type is added.
        TroopType& added = algo.addTroopType(type);
        for (const char* tier : {"KNIGHTS", "MERCENARIES", "COMMONERS", "PEASANTS"}) added.addTier(tier);
    }
    return algo;
}

TroopSelectionAlgo::TroopType& TroopSelectionAlgo::addTroopType(std::string name) {
    return mtroopType.emplace_back(TroopType{std::move(name), {}});
}

TroopSelectionAlgo::TroopType* TroopSelectionAlgo::getTroopType(std::string_view name) {
    const auto found = std::ranges::find(mtroopType, name, &TroopType::mTroopTypeName);
    return found != mtroopType.end() ? &*found : nullptr;
}

TroopSelectionAlgo::TroopTier* TroopSelectionAlgo::Find(std::string_view type, std::string_view tier) {
    TroopType* listed = getTroopType(type);
    return listed != nullptr ? listed->getTier(tier) : nullptr;
}

void TroopSelectionAlgo::pickTroops() {
    for (TroopType& type : mtroopType) {
        for (TroopTier& tier : type.mtroopTiers) {
            // totalSelected is not reset here, so a second pick on the same object fills just the
            // room still left.
            if (totalSelected >= marchSize) return;
            // With 1523 to fill and tiers of 1000 and 800, the first gives 1000 and the second
            // min(800, 523) = 523, keeping 277.
            const std::int64_t take = std::min(tier.mtroopsCount, marchSize - totalSelected);
            tier.mtroopsCount -= take;
            totalSelected += take;
        }
    }
}

}  // namespace marches
