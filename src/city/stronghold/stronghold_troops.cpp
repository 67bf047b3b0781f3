// The stronghold's troop upkeep: the food that the player's whole army eats, from the trained troops that the
// panel asks for when it opens.

#include <string>

#include "army/troops/troop_records.h"
#include "city/screens/active_boost_element.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "engine/widgets/label.h"

namespace city {

void StrongholdManagerDeux::TotalTrainedTroopsResponce(const army::AllTrainedTroopsData& trainedTroopsData) {
    std::int64_t upkeep = 0;
    for (const army::TrainedTroopsData& troops : trainedTroopsData.data) {
        upkeep += troops.total_trained_troops_count * troops.troopstatisticsdata.troop_upkeep;
    }
    totalUpkeepCost = upkeep;
    ActiveBoostElement* row = troopUpkeepElement.TryGet();
    engine::Label* text = row != nullptr ? row->activeBoostText.TryGet() : nullptr;
    if (text != nullptr) text->SetText("Food Required: " + std::to_string(totalUpkeepCost));
}

}  // namespace city
