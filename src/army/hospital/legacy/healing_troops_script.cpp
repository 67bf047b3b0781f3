/*
 * Keeps one row's chosen count in step between its slider, its count field, its buttons and the
 * hospital's totals. SetHealUIInfoData has to run first, because it obtains the id under which the
 * hospital keeps this row's share. After that each input works out the limit the other rows leave,
 * clamps the count to it, rewrites the widgets and reports the count through SetResources. The
 * other rows' limits are reckoned from that report, so a change of count that skipped it would
 * leave them working from old figures.
 */
#include "army/hospital/legacy/healing_troops_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "army/troops/troop_numbers.h"
#include "city/resources/resource_manager.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace army::legacy {

void HealingTroopsScript::Awake() {
    if (engine::Slider* slider = troopSelectorSlider.TryGet()) {
        slider->onValueChanged.Add(*this, [this](float value) { OnSliderValChanged(value); });
    }
    if (engine::InputField* input = inputTextField.TryGet()) {
        input->onEndEdit.Add(*this, [this](const std::string& text) { OnInputChanged(text); });
    }
}

void HealingTroopsScript::SetHealUIInfoData(const HospitalManager::HealingData& data) {
    HospitalManager* hospital = HospitalManager::instance.TryGet();
    if (hospital == nullptr) {
        engine::LogError("hospital row {}: no hospital", data.troopsStatsID);
        return;
    }
    // GetHashID also appends this row's zeroed entry to the hospital's list, so the id must be
    // taken before the report at the end of this method.
    localHashID = hospital->GetHashID();
    healingData = data;
    currentSelectedTroops = 0;
    troopStatsID = data.troopsStatsID;
    trainedTroopID = data.trainedTroopsID;
    if (engine::Label* name = troopNameText.TryGet()) name->SetText(data.troopName);
    if (engine::Label* wounded = hospitalisedTroopsText.TryGet()) {
        wounded->SetText("/" + std::to_string(data.totalHospitalised));
    }
    if (engine::Image* icon = troopGoldIcon.TryGet()) icon->sprite = data.goldIconSprite;
    if (engine::Image* icon = troopTierNumberIcon.TryGet()) icon->sprite = data.tierNoSprite;
    // Comes last because it reads the count, the wounded total, the costs and the id set above.
    SetChangeableElementsUI();
}

void HealingTroopsScript::SetChangeableElementsUI() {
    SetSliderElementsUIOnInputChange();
    ShowCount();
    SetResources();
}

void HealingTroopsScript::SetSliderElementsUIOnInputChange() {
    engine::Slider* slider = troopSelectorSlider.TryGet();
    if (slider == nullptr) return;
    // No wounded: the slider rests at its start rather than at a share of nothing.
    const float total = static_cast<float>(healingData.totalHospitalised);
    // With 30 of 120 wounded selected the slider rests at 0.25. It is set without notice, since a
    // notice would run OnSliderValChanged and work the count out again from the share.
    slider->SetValueWithoutNotify(total > 0.0f ? static_cast<float>(currentSelectedTroops) / total : 0.0f);
}

void HealingTroopsScript::ShowCount() {
    if (engine::InputField* input = inputTextField.TryGet()) {
        input->SetTextWithoutNotify(std::to_string(currentSelectedTroops));
    }
}

void HealingTroopsScript::SetResources() {
    HospitalManager* hospital = HospitalManager::instance.TryGet();
    if (hospital == nullptr) {
        engine::LogError("hospital row {}: no hospital to total", troopStatsID);
        return;
    }
    hospital->SetResourcesUI(healingData.resourcesForHealing, currentSelectedTroops, localHashID);
}

// An empty list is logged and answered with 0, because min_element would return the end iterator,
// which must not be dereferenced.
std::int64_t HealingTroopsScript::GetMinimumValFromList(const std::vector<std::int64_t>& values) {
    if (values.empty()) {
        engine::LogError("hospital row: no values to take the least of");
        return 0;
    }
    return *std::min_element(values.begin(), values.end());
}

// Each resource with a cost allows (stock - used) / cost troops, rounded towards zero, and the
// least of these, or the room under the healing limit if smaller, is the answer. With 1000 food in
// stock, 400 taken by other rows and a cost of 50, food allows 12; if wood allows 9 and the room
// is 20, the answer is 9.
std::int32_t HealingTroopsScript::GetMaxTroopsToHealFromResources(
    const HospitalManager::TotalResourcesForHealing& others) const {
    const HospitalManager* hospital = HospitalManager::instance.TryGet();
    const city::ResourceManager* stocks = city::ResourceManager::instance.TryGet();
    if (hospital == nullptr || stocks == nullptr) {
        engine::LogError("hospital row {}: no hospital or stocks to bound it", troopStatsID);
        return 0;
    }
    const HospitalManager::ResourcesForHealing& each = healingData.resourcesForHealing;
    const HospitalManager::ResourcesForHealing& taken = others.healingReosurcesUnit;
    // Each line is cost, stock, used, in the order the loop below unpacks them.
    const std::array<std::array<std::int64_t, 3>, 6> resources{{
        {each.foodReq, stocks->foodValue, taken.foodReq},
        {each.woodReq, stocks->woodValue, taken.woodReq},
        {each.oreReq, stocks->oreValue, taken.oreReq},
        {each.stoneReq, stocks->stoneValue, taken.stoneReq},
        {each.silverReq, stocks->silverValue, taken.silverReq},
        {each.goldReq, stocks->goldValue, taken.goldReq},
    }};
    std::vector<std::int64_t> affordable;
    for (const auto& [cost, stock, used] : resources) {
        // A resource that costs nothing sets no bound, and skipping it also avoids a division by
        // zero.
        if (cost > 0) affordable.push_back((stock - used) / cost);
    }
    const std::int64_t room =
        static_cast<std::int64_t>(std::floor(hospital->healTroopsLimit)) - others.hashTroopCountUnit;
    // A kind that costs nothing to heal is bounded by the healing limit alone.
    const std::int64_t most = affordable.empty() ? room : std::min(GetMinimumValFromList(affordable), room);
    // The other rows can hold more than the stocks or the limit now allow, which makes the figure
    // negative; that counts as 0. The upper bound keeps the cast within 32 bits.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(most, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t HealingTroopsScript::Limit() const {
    const HospitalManager* hospital = HospitalManager::instance.TryGet();
    if (hospital == nullptr) return 0;
    // This row's own share is left out, or its present choice would count against itself: with a
    // limit of 100, 60 taken by others and 40 here, the room would come out as 0 instead of 40.
    return GetMaxTroopsToHealFromResources(hospital->OnSliderValChangedForHashIDGetAllResourcesExceptMine(localHashID));
}

// The limit is turned into a share of the wounded so that the slider can be held at it. With 200
// wounded and a limit of 50 the highest share is 0.25, so a drag to 0.6 is pushed back to 0.25 and
// selects 50, while 0.1 selects 20.
void HealingTroopsScript::OnSliderValChanged(float value) {
    const std::int32_t limit = Limit();
    const float total = static_cast<float>(healingData.totalHospitalised);
    const float highest = total > 0.0f ? static_cast<float>(limit) / total : 0.0f;
    const float clamped = std::clamp(value, 0.0f, highest);
    if (engine::Slider* slider = troopSelectorSlider.TryGet(); slider != nullptr && clamped != value) {
        slider->SetValueWithoutNotify(clamped);
    }
    // The share is a float, so the product can fall slightly off a whole number; rounding settles
    // it, and the second clamp keeps the rounded count within the limit.
    const double chosen = RoundHalfEven(static_cast<double>(clamped) * static_cast<double>(total));
    currentSelectedTroops = static_cast<std::int32_t>(std::clamp(chosen, 0.0, static_cast<double>(limit)));
    ShowCount();
    SetResources();
}

void HealingTroopsScript::OnInputChanged(const std::string& text) {
    const auto typed = ParseWhole<std::int32_t>(text);
    if (!typed) {
        engine::LogError("hospital row {}: '{}' is no count", troopStatsID, text);
        // Text that does not parse leaves the count as it was and puts it back in the field.
        ShowCount();
        return;
    }
    currentSelectedTroops = std::clamp(*typed, 0, Limit());
    // Writes the clamped count over what was typed: 500 under a limit of 30 shows as 30.
    ShowCount();
    SetSliderElementsUIOnInputChange();
    SetResources();
}

void HealingTroopsScript::OnPlusButton() {
    // The limit is worked out anew at each press, so if it has dropped since, even plus can lower
    // the count: from 10 under a limit of 6 it goes to 6.
    currentSelectedTroops = std::clamp(currentSelectedTroops + 1, 0, Limit());
    SetChangeableElementsUI();
}

void HealingTroopsScript::OnSubtractButton() {
    currentSelectedTroops = std::clamp(currentSelectedTroops - 1, 0, Limit());
    SetChangeableElementsUI();
}

}  // namespace army::legacy
