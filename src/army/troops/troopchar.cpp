/*
 * Runs a type's header in the troop roster: it keeps the type's running total, and folds and
 * unfolds the rows listed in troopStatsHolderList. InitialiseTroopChar sets the header up folded,
 * after which UpdateTroopTypeCount adds further kinds to the total and OpenTroopDataType flips the
 * fold on each call.
 */
#include "army/troops/troopchar.h"

#include "army/troops/troop_manager.h"
#include "army/troops/troop_stats_holder.h"
#include "art/icons/icons.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/scroll/scroll_view_mod0.h"
#include "ui/text/shn_converter.h"

namespace army {

void Troopchar::ShowCount() {
    if (engine::Label* count = troopCountText.TryGet()) {
        count->SetText(ui::SHNConverter::GetShorthandNotation(updatedCount));
    }
}

void Troopchar::InitialiseTroopChar(const std::string& troopTypeIcon, const std::string& troopType,
                                    std::int64_t troopCount) {
    if (engine::Image* icon = troopTypeIconImage.TryGet(); icon != nullptr && !troopTypeIcon.empty()) {
        icon->sprite = art::Icons::Shared().Get(troopTypeIcon);
    }
    if (engine::Label* name = troopTypeNameText.TryGet()) name->SetText(troopType);
    // Added, not assigned: from 0, a first count of 500 and an update of 200 show 700. A header
    // used again needs updatedCount back at 0 beforehand.
    updatedCount += troopCount;
    ShowCount();
    // The fold turns the arrow by steps relative to where it stands, so it has to start from zero
    // here.
    if (engine::Object* arrow = arrowImage.TryGet()) engine::RectOf(*arrow).rotation = glm::vec3(0.0f);
    // Its rows start folded, so a header taken again from the pool starts folded too: else its first tap would
    // only turn the arrow.
    isOpen = false;
    if (engine::Object* wall = wallButton.TryGet()) {
        // The hook may be unset, and then the wall button stays hidden. It is asked only now, so a
        // later camera move doesn't change the button by itself.
        const auto& atWall = TroopManager::barracks().IsAtTierWall;
        wall->SetActive(atWall && atWall());
    }
}

void Troopchar::UpdateTroopTypeCount(std::int64_t count) {
    updatedCount += count;
    ShowCount();
}

void Troopchar::OpenTroopDataType() {
    engine::Object* arrow = arrowImage.TryGet();
    if (isOpen) {
        // Undoes the quarter turn made on opening: 0 to -90, then back to 0.
        if (arrow != nullptr) engine::RectOf(*arrow).rotation.z += 90.0f;
        for (const auto& row : troopStatsHolderList) {
            if (TroopStatsHolder* shown = row.TryGet()) shown->Owner().SetActive(false);
        }
        // Only folding resets the scroll bar; unfolding leaves it where it is.
        if (const TroopManager* troops = TroopManager::instance.TryGet()) {
            if (ui::ScrollViewMod0* list = troops->scrollViewMod.TryGet()) list->ResetScrollBar();
        }
    } else {
        if (arrow != nullptr) engine::RectOf(*arrow).rotation.z -= 90.0f;
        for (const auto& row : troopStatsHolderList) {
            if (TroopStatsHolder* shown = row.TryGet()) shown->Owner().SetActive(true);
        }
    }
    isOpen = !isOpen;
}

void Troopchar::RefreshWall() {
    if (TroopManager::barracks().RefreshWall) {
        // The type is identified by the text on its label, so whatever that label shows is what
        // the barracks receive, or an empty string if the label is gone.
        const engine::Label* name = troopTypeNameText.TryGet();
        TroopManager::barracks().RefreshWall(name != nullptr ? name->Text() : std::string());
    }
}

}  // namespace army
