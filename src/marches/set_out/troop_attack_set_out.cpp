/*
 * Runs the set-out screen from opening to selection; the request itself is built in SetOutTroops.
 * Opening asks for the trained troops, and the reply rebuilds the rows in attackObjects, which the
 * totals, the size check and the automatic fill all read. UpdateCumulativeVal recomputes the
 * totals from those rows and redraws what depends on them, while AfterRowChange holds the set-out
 * button to the march size. The hero toggle feeds both, since it changes the march size and the
 * march time. Widgets and managers are looked up at each use, and most steps are skipped when one
 * is gone.
 */
#include "marches/set_out/troop_attack_set_out.h"

#include <algorithm>
#include <string_view>

#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_inventory.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_numbers.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "army/troops/troop_records.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "marches/set_out/set_out_links.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"
#include "ui/text/shn_converter.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/distance_vector2_int.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/map_operation_hooks.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace marches {
namespace {

// Like the helpers below, does nothing when the widget is gone, so callers need no test of their
// own.
void Write(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* live = object.TryGet()) live->SetActive(shown);
}

template <class Widget>
void SetShownOwner(const engine::Handle<Widget>& widget, bool shown) {
    // Switches the whole object the widget sits on, so the widget's parts go with it.
    if (Widget* live = widget.TryGet()) live->Owner().SetActive(shown);
}

// A switch goes with its words.
void SetShownLine(const engine::Handle<engine::Toggle>& toggle, bool shown) {
    // Switches the parent of the toggle's object, which holds both the toggle and its caption.
    // Without a parent nothing changes.
    engine::Object* line = toggle.TryGet() != nullptr ? toggle->Owner().Parent() : nullptr;
    if (line != nullptr) line->SetActive(shown);
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* live = button.TryGet()) live->SetInteractable(on);
}

}  // namespace

void TroopAttackSetOut::Awake() { BaseManager<TroopAttackSetOut>::Awake(); }

world::ActionType TroopAttackSetOut::ScreenActionType() const {
    const world::KingdomInfo* info = world::KingdomInfo::instance.TryGet();
    // The stored action type counts only for a castle. A monster, say, is treated as a castle
    // attack whatever action type is stored, so it shows the hero toggle and the march time and
    // has no rally limit.
    if (info == nullptr || info->currentAttackTarget != world::KingdomObjectType::UserCastle) {
        return world::ActionType::CastleAttack;
    }
    return info->actionType;
}

SetOutTarget TroopAttackSetOut::CurrentTarget() const {
    const world::KingdomInfo* info = world::KingdomInfo::instance.TryGet();
    // No map information gives None, which SetOutTroops turns away with a warning.
    return info != nullptr ? TargetOf(info->currentAttackTarget, info->actionType) : SetOutTarget::None;
}

void TroopAttackSetOut::OpenTroops(const world::SetOutButtons& buttons) {
    SetShownOwner(setOutTroopsButton, buttons.setOut);
    if (engine::Label* caption = setOutTroopsButtonText.TryGet()) kit::SetShadowedText(*caption, buttons.setOutLabel);
    SetShownOwner(rallyOnOtherButton, buttons.rally);
    SetShownOwner(joinRallyButton, buttons.joinRally);
    // Every opening asks for the rally's start time afresh, and starts without the automatic fill: the rows come
    // back with nothing chosen.
    SetShown(inputRallyTimePanel, false);
    if (engine::Toggle* all = selectAllToggler.TryGet()) all->SetIsOn(false);
    OpenTroops();
}

void TroopAttackSetOut::OpenTroops() {
    // Only asks for the troops. The rows change when OnResponsereceivedInattackScreen gets the
    // reply.
    army::TroopInventory::GetTroopDataFromMainServer(EnumData::GetTrainedTroopsDataFrom::AttackScreen);
}

void TroopAttackSetOut::CloseAttackScreen() {
    SetShown(attackScreen, false);
    SetShown(kingdomViewScreen, true);
}

void TroopAttackSetOut::OnResponsereceivedInattackScreen(const army::AllTrainedTroopsData& allTrainedTroopsData) {
    // The old rows go back to the pool before the list is cleared, because the list is how this
    // screen finds them again. Clearing first would leave them out of the pool and on show.
    for (const auto& row : attackObjects) {
        if (army::TroopPanelReferenceHolder* live = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(live->Owner());
    }
    attackObjects.clear();

    const world::ActionType action = ScreenActionType();
    // Must be settled before UpdateCumulativeVal runs at the end, which looks at this cell to
    // decide whether to work out the march time.
    SetShown(totalAttackTimeCell, action != world::ActionType::CastleRally);
    SetShownLine(heroToggler, action == world::ActionType::CastleAttack || action == world::ActionType::CastleRally);
    // Written before the early return below, so that a missing catalogue or pool leaves zeros and
    // not the last opening's numbers.
    Write(totalAttackTimeText, "0");
    Write(totalStealingCapacityText, "0");
    Write(totalAttackPowerText, "0");
    Write(percentSelected, "0%");
    if (engine::Slider* share = troopCumulativeSlider.TryGet()) share->SetValue(0.0f);

    const army::TroopManager* troops = army::TroopManager::instance.TryGet();
    ui::ObjectPool* pool = attackTroopObjectPool.TryGet();
    if (troops == nullptr || pool == nullptr) {
        engine::LogError("set-out: no troop catalogue or row pool; no rows");
        return;
    }
    for (const army::TrainedTroopsData& entry : allTrainedTroopsData.data) {
        const std::shared_ptr<army::TroopDataUnit> kind = troops->GetTroopDataUnit(entry.troop_statistics_id);
        if (kind == nullptr) continue;  // logged by the catalogue; a row needs its kind
        // What is skipped here also stays out of the total that the percentage is taken of, so
        // traps do not lower the share.
        if (entry.total_trained_troops_count <= 0 || kind->troopType == "TRAPS") continue;
        engine::Object* row =
            pool->GetObjectFromPool(engine::NameOf(EnumData::AttackTroopUIPool::TroopSelectionPrefab));
        auto* holder = row != nullptr ? row->GetComponent<army::TroopPanelReferenceHolder>() : nullptr;
        if (holder == nullptr) continue;
        holder->InitialiseAttackCanvas(entry.total_trained_troops_count, entry._id, entry.troop_statistics_id,
                                       EnumData::TroopPrefState::attackScreen);
        // Rows keep the order of the reply. A row that is not added here is unknown to the totals,
        // the fill and the request.
        attackObjects.emplace_back(*holder);
    }
    // The totals and the button as the fresh rows leave them: nothing chosen.
    UpdateCumulativeVal();
    SetInteractable(setOutTroopsButton, true);
}

std::vector<SetOutRowNumbers> TroopAttackSetOut::RowNumbers() const {
    std::vector<SetOutRowNumbers> rows;
    rows.reserve(attackObjects.size());
    for (const auto& row : attackObjects) {
        const army::TroopPanelReferenceHolder* live = row.TryGet();
        if (live == nullptr || live->troopDataUnit == nullptr) continue;
        const army::TroopDataUnit& kind = *live->troopDataUnit;
        // Filled by position, so the order must follow the fields of SetOutRowNumbers. Selected
        // and trained share a type, and swapping them would still compile.
        rows.push_back({live->mTroopCountSelected, kind.troopAmountTrained, kind.troopType, kind.attack,
                        kind.troopSpeed, kind.troopLoadCapacity});
    }
    return rows;
}

// Sums first, because the texts, the slider, the march time and the rally limit below all read the
// stored totals.
void TroopAttackSetOut::UpdateCumulativeVal() {
    totals = SetOutTotals::Sum(RowNumbers(), effects);
    const engine::Object* timeCell = totalAttackTimeCell.TryGet();
    // A hidden cell skips the work. A cell that is missing altogether counts as shown.
    if (timeCell == nullptr || timeCell->ActiveSelf()) ShowMarchTime();
    Write(totalAttackPowerText, std::to_string(totals.attackPowerForSelectedTroops));
    Write(totalStealingCapacityText, ui::SHNConverter::GetShorthandNotation(totals.carryingCapacity));
    Write(percentSelected, totals.PercentText());
    if (engine::Slider* share = troopCumulativeSlider.TryGet()) share->SetValue(static_cast<float>(totals.Share()));
    const world::ActionType action = ScreenActionType();
    // For other targets the rally buttons are left alone.
    if (action == world::ActionType::JoinRally || action == world::ActionType::CastleRally) ApplyRallyLimit();
}

void TroopAttackSetOut::ShowMarchTime() {
    const world::KingdomObjectHandler* map = world::KingdomObjectHandler::instance.TryGet();
    const world::KingdomInputUI* input = world::KingdomInputUI::instance.TryGet();
    const bool joinRally = ScreenActionType() == world::ActionType::JoinRally;
    std::optional<glm::ivec2> target;
    if (joinRally) {
        // Someone who joins marches to the rally owner's cell, which need not be the cell touched
        // on the map.
        target = SetOutLinks::Get().RallyOwnerCell();
    } else if (input != nullptr) {
        target = input->touchCoordinates;
    }
    double distance = 0.0;
    if (map != nullptr && target) {
        const glm::ivec2 own = world::KingdomInputUI::GetCoordinateByPosition(map->myCastle);
        distance = world::DistanceVector2Int::DistanceVector2IntFun(own, *target);
    } else {
        engine::LogWarning("set-out: no castle or target cell; the march time is left at 0");
    }
    // Uses the average speed from the last Sum. A distance of 10 and an average of 11 give 110
    // seconds before research, and with nothing selected the average is 0.
    const std::int64_t seconds = MarchSeconds(distance, totals.totalAttackTime, joinRally, isHeroTogglerOn(), effects);
    Write(totalAttackTimeText, core::TimeManager::DigitalTimeConverter(seconds));
}

void TroopAttackSetOut::ApplyRallyLimit() {
    const double limit = RallyLimit(SetOutLinks::Get().RallyCapacity(), effects);
    // The limit itself still fits. Both rally buttons follow the same test, whichever of them is
    // on show.
    const bool fits = static_cast<double>(totals.totalSelectedTroops) <= limit;
    SetInteractable(rallyOnOtherButton, fits);
    SetInteractable(joinRallyButton, fits);
}

// Counts the rows directly and not through totals, so it is right even before UpdateCumulativeVal
// has run after a change. Unlike RowNumbers, it also counts a live row that has no kind.
std::int64_t TroopAttackSetOut::totalTroopsSelected() const {
    std::int64_t total = 0;
    for (const auto& row : attackObjects) {
        if (const army::TroopPanelReferenceHolder* live = row.TryGet()) total += live->mTroopCountSelected;
    }
    return total;
}

bool TroopAttackSetOut::isHeroTogglerOn() const {
    const engine::Toggle* hero = heroToggler.TryGet();
    return hero != nullptr && hero->IsOn();
}

std::int64_t TroopAttackSetOut::MarchSize() const {
    const city::StrongholdManagerDeux* stronghold = city::StrongholdManagerDeux::instance.TryGet();
    // With no stronghold the size is 0, so the size check lets through only an empty selection.
    return stronghold != nullptr ? stronghold->currentMarchSize : 0;
}

std::int64_t TroopAttackSetOut::GetExtendendMarchSizeByHero() const { return MarchSizeWithHero(MarchSize(), effects); }

void TroopAttackSetOut::AfterRowChange() {
    const std::int64_t size = isHeroTogglerOn() ? GetExtendendMarchSizeByHero() : MarchSize();
    SetInteractable(setOutTroopsButton, totalTroopsSelected() <= size);
    // Only a finished fill sets this flag. A change made by hand afterwards switches the toggle
    // off, as the rows no longer show what the fill chose.
    if (!selectAllToogleSelected) return;
    if (engine::Toggle* all = selectAllToggler.TryGet()) all->SetIsOn(false);
}

void TroopAttackSetOut::setHeroToggler(bool isOn) {
    extendedMarchSizebyHero = 0;
    // Judged by the plain size first, which is the final answer when the hero stays. With a size
    // of 1000, 1200 with the hero and 1100 troops chosen, the button works with the toggle on and
    // is disabled with it off.
    SetInteractable(setOutTroopsButton, totalTroopsSelected() <= MarchSize());
    if (isOn) {
        extendedMarchSizebyHero = GetExtendendMarchSizeByHero();
        SetInteractable(setOutTroopsButton, totalTroopsSelected() <= extendedMarchSizebyHero);
    }
    // The hero's own march speed changes the march time.
    UpdateCumulativeVal();
}

// Works in three passes: the trained counts go into the tiers, pickTroops takes from them up to
// the march size, and the rows are set from what is left. Rows and tiers are matched by troop type
// and tier name.
void TroopAttackSetOut::SelectMaxTroopsToogle(bool isOn) {
    if (!isOn) {
        // Switching off forgets the fill but leaves the chosen troops in the rows.
        selectAllToogleSelected = false;
        return;
    }
    // Starts from a new set of tiers, so no counts remain from an earlier fill.
    troopAlgo = TroopSelectionAlgo::InStrengthOrder();
    troopAlgo.marchSize = isHeroTogglerOn() ? GetExtendendMarchSizeByHero() : MarchSize();
    for (const auto& row : attackObjects) {
        const army::TroopPanelReferenceHolder* live = row.TryGet();
        if (live == nullptr || live->troopDataUnit == nullptr) continue;
        const army::TroopDataUnit& kind = *live->troopDataUnit;
        // A row of a kind the fill does not know adds nothing here and gets 0 in the last pass,
        // with a warning.
        if (TroopSelectionAlgo::TroopTier* tier = troopAlgo.Find(kind.troopType, kind.troopTierName)) {
            tier->mtroopsCount = kind.troopAmountTrained;
        }
    }
    troopAlgo.pickTroops();
    for (const auto& row : attackObjects) {
        army::TroopPanelReferenceHolder* live = row.TryGet();
        if (live == nullptr || live->troopDataUnit == nullptr) continue;
        const army::TroopDataUnit& kind = *live->troopDataUnit;
        const TroopSelectionAlgo::TroopTier* tier = troopAlgo.Find(kind.troopType, kind.troopTierName);
        if (tier == nullptr) {
            engine::LogWarning("set-out: {} {} is no kind the fill knows; none chosen", kind.troopType,
                               kind.troopTierName);
        }
        // The tier now holds what was not taken. With 500 trained and 200 left, 300 are selected
        // and the slider goes to 0.6.
        const std::int64_t selected = tier != nullptr ? kind.troopAmountTrained - tier->mtroopsCount : 0;
        live->UpdateTroopCountSeletedText(std::to_string(selected));
        // The count is tested because it is the divisor below.
        if (engine::Slider* slider = live->sliderVal.TryGet(); slider != nullptr && kind.troopAmountTrained > 0) {
            slider->SetValue(
                static_cast<float>(static_cast<double>(selected) / static_cast<double>(kind.troopAmountTrained)));
        }
    }
    // Enabled without counting again, which relies on pickTroops keeping to the marchSize set
    // above.
    SetInteractable(setOutTroopsButton, true);
    // Set last. AfterRowChange switches the toggle off while this flag is true, so setting it
    // before the rows are filled could let the fill's own row changes undo it.
    selectAllToogleSelected = true;
}

// Corrects the field's text and returns nothing, so a caller that needs the number must read the
// field again. With the default limits "100" becomes "300" and "40000" becomes "28800". A number
// within the limits, or text that is no number, stays as typed.
void TroopAttackSetOut::RallyTimeImputField(const std::string& timeInSec) {
    const std::optional<std::int64_t> typed = army::ParseWhole(timeInSec);
    engine::InputField* field = rallyStartTimeField.TryGet();
    if (!typed || field == nullptr) return;
    if (*typed < minRallyStartTime) {
        field->SetText(std::to_string(minRallyStartTime));
    } else if (*typed > maxRallyStartTime) {
        field->SetText(std::to_string(maxRallyStartTime));
    }
}

bool TroopAttackSetOut::isPeaceShieldOn() { return world::PeaceShieldManager::OwnShieldUp(); }

}  // namespace marches
