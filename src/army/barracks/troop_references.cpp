/*
 * Hands a board's tiers and troop type to the barracks system, and tells whether a given tier is
 * among them.
 */
#include "army/barracks/troop_references.h"

#include <algorithm>

#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"

namespace army {

void TroopReferences::AlterTheInfoAccordingly() {
    BarrackSystem* system = BarrackSystem::instance.TryGet();
    const BarrackUIManager* manager = system != nullptr ? system->barrackManager.TryGet() : nullptr;
    // A manager can only have come from a live system, so the call below needs no null check on
    // it.
    if (manager == nullptr || manager->camTransitioning) return;
    system->SetTroopPreTierEnterReferences(tierNameInfos, troopType);
}

bool TroopReferences::ContainsStringWithName(EnumData::TroopTierType tier) const {
    return std::any_of(tierNameInfos.begin(), tierNameInfos.end(),
                       [tier](const TroopTierInfo& info) { return info.tierTypeEnum == tier; });
}

}  // namespace army
