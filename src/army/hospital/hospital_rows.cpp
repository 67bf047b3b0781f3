// The wounded list's rows: each is the troop catalogue's selector row, set up for the hospital.

#include "army/hospital/hospital_rows.h"

#include "army/hospital/hospital_manager_deux.h"
#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "army/troops/troop_selector_layout.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/slider.h"

namespace army {
namespace {

// Null stands both for a row whose object is gone and for one without the component, so callers
// need only one check.
TroopPanelReferenceHolder* HolderOf(const engine::Handle<engine::Object>& row) {
    engine::Object* live = row.TryGet();
    return live != nullptr ? live->GetComponent<TroopPanelReferenceHolder>() : nullptr;
}

}  // namespace

// The id is also the answer when no TroopManager is live, so callers need no check of their own.
std::string TroopNameOf(const std::string& troopId) {
    const TroopManager* troops = TroopManager::instance.TryGet();
    const auto row = troops != nullptr ? troops->GetTroopDataUnit(troopId) : nullptr;
    return row != nullptr ? row->troopName : troopId;
}

// Rows whose object, holder or kind is missing are left out, so the result can be shorter than
// attackObjects and its indexes need not match. Rows with nothing selected stay in. Costs are
// those the kind states, not multiplied by the count: 5 selected at a foodToHeal of 10 gives
// selected 5 and food 10, not 50.
std::vector<HealSelection> HospitalManagerDeux::Selections() const {
    std::vector<HealSelection> rows;
    for (const auto& row : attackObjects) {
        const TroopPanelReferenceHolder* holder = HolderOf(row);
        if (holder == nullptr || holder->troopDataUnit == nullptr) continue;
        const TroopDataUnit& kind = *holder->troopDataUnit;
        HealSelection selection;
        selection.selected = holder->mTroopCountSelected;
        selection.food = kind.foodToHeal;
        selection.wood = kind.woodToHeal;
        selection.stone = kind.stoneToHeal;
        selection.ore = kind.oreToHeal;
        selection.silver = kind.silverToHeal;
        selection.gold = kind.goldToHeal;
        selection.time = kind.timeToHeal;
        selection.troopTrainedId = kind.trainedTroopsID;
        selection.troopStatsId = kind.troopID;
        rows.push_back(std::move(selection));
    }
    return rows;
}

// Null means the list's parent is gone and no row was made. The method does not itself add the row
// to attackObjects, and Selections and SetEverySlider see only the rows listed there.
engine::Object* HospitalManagerDeux::MakeRow(const HospitalUnitData& record) {
    engine::Object* parent = woundedRowPool->parent.TryGet();
    if (parent == nullptr) {
        engine::LogError("HospitalManagerDeux: no list for the wounded of {}", record.troop_statistics_id);
        return nullptr;
    }
    TroopPanelReferenceHolder& row = BuildTroopSelectorRow(*parent);
    row.InitialiseAttackCanvas(record.troop_count, record.troop_trained_id, record.troop_statistics_id,
                               EnumData::TroopPrefState::hospitalScreen);
    return &row.Owner();
}

// Uses SetValue, not the SetValueWithoutNotify by which other code keeps a slider quiet, so
// listeners hear of the change. Rows without a live holder or slider are passed over.
void HospitalManagerDeux::SetEverySlider(float value) {
    for (const auto& row : attackObjects) {
        const TroopPanelReferenceHolder* holder = HolderOf(row);
        if (engine::Slider* slider = holder != nullptr ? holder->sliderVal.TryGet() : nullptr) slider->SetValue(value);
    }
}

}  // namespace army
