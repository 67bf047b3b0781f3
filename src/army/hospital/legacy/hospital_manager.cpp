/*
 * Keeps running totals of the troops selected over the rows and of what healing them costs.
 * GetHashID gives a row its entry, SetResourcesUI replaces that entry and moves the totals by the
 * difference, and OnSliderValChangedForHashIDGetAllResourcesExceptMine takes the entry out again
 * so that a row can find its own limit. The totals match the entries only while both change
 * together, so new code should alter counts through SetResourcesUI. HealButton then gathers the
 * selected rows into one result.
 */
#include "army/hospital/legacy/hospital_manager.h"

#include <cstddef>

#include <fmt/format.h>

#include "army/hospital/legacy/healing_troops_script.h"
#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_pool.h"

namespace army::legacy {
namespace {

using Totals = HospitalManager::TotalResourcesForHealing;
using Costs = HospitalManager::ResourcesForHealing;

// The sign is 1 to add and -1 to subtract. The values go to the constructor by position, stone
// before ore, and are all 64-bit integers, so a swap would compile unnoticed.
Costs Combine(const Costs& a, const Costs& b, std::int64_t sign) {
    return {a.foodReq + sign * b.foodReq,
            a.woodReq + sign * b.woodReq,
            a.stoneReq + sign * b.stoneReq,
            a.oreReq + sign * b.oreReq,
            a.silverReq + sign * b.silverReq,
            a.goldReq + sign * b.goldReq,
            a.totalTimeRequired + sign * b.totalTimeRequired};
}

// A label that is unset or gone is skipped, so a scene need not have them all.
void Show(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.TryGet()) live->SetText(text);
}

}  // namespace

Totals operator+(const Totals& a, const Totals& b) {
    return {a.hashTroopCountUnit + b.hashTroopCountUnit, Combine(a.healingReosurcesUnit, b.healingReosurcesUnit, 1)};
}

// The result may be negative: 5 troops less 8 gives -3, which is how a lowered count brings the
// totals down.
Totals operator-(const Totals& a, const Totals& b) {
    return {a.hashTroopCountUnit - b.hashTroopCountUnit, Combine(a.healingReosurcesUnit, b.healingReosurcesUnit, -1)};
}

// The hospital that woke last holds the instance, and the rows reach their hospital through it.
void HospitalManager::Awake() {
    instance = engine::Handle<HospitalManager>(*this);
    totalResourcesAndcountData = {};
}

// The id is the counter's value before it is raised, so the run's first row gets id 0 and entry 0
// in an empty list. The zeroed entry lets the row's first report count in full.
int HospitalManager::GetHashID() {
    HashList_totalResourcesForHealing.emplace_back();
    return hashID++;
}

void HospitalManager::SetResourcesUI(const ResourcesForHealing& each, std::int64_t count, int hashId) {
    // The id counts on over every hospital of the run, so a later hospital's list may not reach it.
    if (hashId < 0 || static_cast<std::size_t>(hashId) >= HashList_totalResourcesForHealing.size()) {
        engine::LogError("hospital: no row {} among {}", hashId, HashList_totalResourcesForHealing.size());
        return;
    }
    TotalResourcesForHealing& entry = HashList_totalResourcesForHealing[static_cast<std::size_t>(hashId)];
    const TotalResourcesForHealing now{count, count * each};
    // Only the change enters the totals: a row going from 10 to 15 troops at 20 food each moves
    // the food total by 300 - 200 = 100. The entry must be overwritten after this line, because
    // its old value is needed here.
    totalResourcesAndcountData = totalResourcesAndcountData + (now - entry);
    entry = now;
    const ResourcesForHealing& sum = totalResourcesAndcountData.healingReosurcesUnit;
    Show(foodtext, std::to_string(sum.foodReq));
    Show(woodText, std::to_string(sum.woodReq));
    Show(oreText, std::to_string(sum.oreReq));
    Show(silverText, std::to_string(sum.silverReq));
    Show(stoneText, std::to_string(sum.stoneReq));
    Show(goldText, std::to_string(sum.goldReq));
    Show(currentselectedTroopsToHeal,
         fmt::format("{}/{}", totalResourcesAndcountData.hashTroopCountUnit, healTroopsLimit));
    Show(timeText, core::TimeManager::DigitalTimeConverter(sum.totalTimeRequired));
}

HospitalManager::TotalResourcesForHealing HospitalManager::OnSliderValChangedForHashIDGetAllResourcesExceptMine(
    int hashId) const {
    if (hashId < 0 || static_cast<std::size_t>(hashId) >= HashList_totalResourcesForHealing.size()) {
        engine::LogError("hospital: no row {} to leave out of the totals", hashId);
        // An unknown row has no share to take out, so the full totals are returned.
        return totalResourcesAndcountData;
    }
    // With totals of 40 troops and 800 food, a row holding 15 troops and 300 food leaves 25 troops
    // and 500 food for the others.
    return totalResourcesAndcountData - HashList_totalResourcesForHealing[static_cast<std::size_t>(hashId)];
}

void HospitalManager::SendTroopsToHospital(const std::string& trainedId, const std::string& statsId,
                                           std::int64_t count) {
    (void)trainedId;
    if (count <= 0) return;
    const TroopManager* troops = TroopManager::instance.TryGet();
    const auto kind = troops != nullptr ? troops->GetTroopDataUnit(statsId) : nullptr;
    if (kind == nullptr) {
        engine::LogError("hospital: no troop kind {}", statsId);
        return;
    }
    ui::ObjectPool* pool = hopsitalPool.TryGet();
    if (pool == nullptr) {
        engine::LogError("hospital: no row pool for {}", statsId);
        return;
    }
    // A row is made but left as the template made it, and the costs are not kept: this path ends here.
    pool->GetObjectFromPool(engine::NameOf(EnumData::HospitalPool::HealingTroopsRow));
    const ResourcesForHealing each(kind->foodToHeal, kind->woodToHeal, kind->stoneToHeal, kind->oreToHeal,
                                   kind->silverToHeal, kind->goldToHeal, kind->timeToHeal);
    (void)each;
}

// Live rows go back to their pool before the list is cleared, since its handles are what tells
// which rows to return; rows already gone are skipped.
void HospitalManager::RefreshDataHospitalData() {
    for (const auto& row : hospitalisedTroopsList) {
        if (HealingTroopsScript* live = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(live->Owner());
    }
    hospitalisedTroopsList.clear();
}

// With nothing selected both lists come back empty. Otherwise each selected row adds one item to
// both lists in the same pass, so the same index means the same row in troops and timers. Rows
// that are gone or have a count of zero are left out.
HospitalManager::CollectedHeal HospitalManager::HealButton() const {
    CollectedHeal heal;
    if (totalResourcesAndcountData.hashTroopCountUnit < 1) return heal;
    for (const auto& handle : hospitalisedTroopsList) {
        const HealingTroopsScript* row = handle.TryGet();
        if (row == nullptr || row->CurrentSelectedTroops() < 1) continue;
        heal.troops.push_back({row->TrainedID(), row->TroopStatsID(), row->CurrentSelectedTroops()});
        heal.timers.push_back({row->TroopStatsID(), row->CurrentSelectedTroops()});
    }
    return heal;
}

}  // namespace army::legacy
