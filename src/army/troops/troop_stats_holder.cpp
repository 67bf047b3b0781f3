/*
 * Fills one roster row from a troop's data, writing through widget handles that may be unset or
 * already dead.
 */
#include "army/troops/troop_stats_holder.h"

#include "army/troops/troop_data_unit.h"
#include "art/icons/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/text/shn_converter.h"

namespace army {

void TroopStatsHolder::InitialiseTroopStats(const std::shared_ptr<TroopDataUnit>& row) {
    // Stored before the null check, so a null row clears the data while the widgets keep what they
    // last showed.
    troopDataUnit = row;
    if (row == nullptr) return;
    // An empty sprite name leaves the present picture in place.
    if (engine::Image* icon = troopIconImage.TryGet(); icon != nullptr && !row->modelGoldImage.empty()) {
        icon->sprite = art::Icons::Shared().Get(row->modelGoldImage);
    }
    if (engine::Image* tier = troopTierNumberImage.TryGet(); tier != nullptr && !row->tierSprite.empty()) {
        tier->sprite = art::Icons::Shared().Get(row->tierSprite);
    }
    if (engine::Label* name = troopNameText.TryGet()) name->SetText(row->troopName);
    if (engine::Label* count = troopCountText.TryGet()) {
        count->SetText(ui::SHNConverter::GetShorthandNotation(row->troopAmountTrained));
    }
}

}  // namespace army
