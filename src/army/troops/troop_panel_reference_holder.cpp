/*
 * Keeps one troop row's slider, input field and counts in step. InitialiseAttackCanvas has to run
 * first: it binds the shared troopDataUnit, whose troopAmountTrained then serves as the upper
 * limit that Available reads. Typing, plus and minus all end in OnTextEditEnd, which turns a count
 * into a slider fraction, while OnSliderValue turns a fraction back into a count and then calls
 * the owner's hooks. Both directions write the field through UpdateTroopCountSeletedText, the one
 * place here that sets mTroopCountSelected.
 */
#include "army/troops/troop_panel_reference_holder.h"

#include <algorithm>

#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_numbers.h"
#include "art/icons/icons.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

// An empty icon name leaves the sprite already shown in place.
void Picture(const engine::Handle<engine::Image>& image, const std::string& icon) {
    if (engine::Image* shown = image.TryGet(); shown != nullptr && !icon.empty()) {
        shown->sprite = art::Icons::Shared().Get(icon);
    }
}

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

// One set of hooks serves all rows; it is created on the first call and returned by reference so
// that features can fill it.
TroopSelectorHooks& TroopPanelReferenceHolder::hooks() {
    static TroopSelectorHooks shared;
    return shared;
}

// With no unit bound the limit is zero, so the handlers below need no null check of their own.
std::int64_t TroopPanelReferenceHolder::Available() const {
    return troopDataUnit != nullptr ? troopDataUnit->troopAmountTrained : 0;
}

void TroopPanelReferenceHolder::InitialiseAttackCanvas(std::int64_t troopCount, const std::string& trainedTroopsID,
                                                       const std::string& troopStats,
                                                       EnumData::TroopPrefState prefState) {
    Write(totalTroops, ui::SHNConverter::GetShorthandNotation(troopCount));
    const TroopManager* troops = TroopManager::instance.TryGet();
    troopDataUnit = troops != nullptr ? troops->GetTroopDataUnit(troopStats) : nullptr;
    if (troopDataUnit != nullptr) {
        troopDataUnit->trainedTroopsID = trainedTroopsID;
        // The count goes into the shared unit, so whoever else holds that unit sees it too.
        troopDataUnit->troopAmountTrained = troopCount;
        Picture(iconImage, troopDataUnit->modelGoldImage);
        Picture(tierIcon, troopDataUnit->tierSprite);
        Write(troopName, troopDataUnit->troopName);
    }
    if (engine::Slider* slider = sliderVal.TryGet()) slider->SetValue(0.0f);
    currentlySelectedTroops = 0;
    UpdateTroopCountSeletedText("0");
    troopPrefState = prefState;
}

void TroopPanelReferenceHolder::UpdateTroopCountSeletedText(const std::string& updatedCount) {
    engine::InputField* field = troopCountSelected.TryGet();
    if (field == nullptr) return;
    field->SetText(updatedCount);
    // Reads back what the field holds after SetText, not the argument, so the summed count matches
    // the shown text. Text that does not parse leaves the old count.
    if (const auto parsed = ParseWhole(field->Text())) mTroopCountSelected = *parsed;
}

void TroopPanelReferenceHolder::OnSliderValue() {
    const engine::Slider* slider = sliderVal.TryGet();
    if (slider == nullptr) return;
    // As the count is written: a single-precision product, rounded half to even. Past about 16.7 million the
    // product can land above what the player has, so it is capped there.
    const float product = slider->Value() * static_cast<float>(Available());
    // With the slider at 0.5, 5 troops give 2.5 and so 2, while 7 give 3.5 and so 4.
    const auto count = static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(product)));
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    currentlySelectedTroops = std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(Available(), 0));
    UpdateTroopCountSeletedText(std::to_string(currentlySelectedTroops));

    const TroopSelectorHooks& owners = hooks();
    // The owner's hook comes after the text update because the owner sums mTroopCountSelected,
    // which that update has just set.
    switch (troopPrefState) {
        case EnumData::TroopPrefState::troopDonationScreen:
            Call(owners.donationUpdateCumulativeVal);
            break;
        case EnumData::TroopPrefState::hospitalScreen:
            Call(owners.hospitalUpdateCumulativeVal);
            break;
        case EnumData::TroopPrefState::attackScreen:
            Call(owners.attackUpdateCumulativeVal);
            break;
        case EnumData::TroopPrefState::none:
            break;
    }
    Call(owners.afterSliderValue);
}

// A number within range is not written back to the field here; it only moves the slider, so 25 of
// 200 sets it to 0.125.
void TroopPanelReferenceHolder::OnTextEditEnd(const std::string& troopCount) {
    const auto typed = ParseWhole(troopCount);
    if (!typed) {
        // The count stays, and the input shows it again rather than the text that was not taken.
        engine::Log("TroopPanelReferenceHolder: {} is no whole number; the count stays", troopCount);
        UpdateTroopCountSeletedText(std::to_string(mTroopCountSelected));
        return;
    }
    const std::int64_t available = Available();
    double wanted = static_cast<double>(*typed);
    if (*typed > available) {
        UpdateTroopCountSeletedText(std::to_string(available));
    } else if (*typed < 0) {
        // Nobody sends or heals fewer than none.
        UpdateTroopCountSeletedText("0");
        wanted = 0.0;
    }
    engine::Slider* slider = sliderVal.TryGet();
    if (slider == nullptr) return;
    // The division is done in double and narrowed last; with nothing available it is skipped,
    // which avoids dividing by zero.
    slider->SetValue(available > 0 ? static_cast<float>(wanted / static_cast<double>(available)) : 0.0f);
}

// A step may pass the limit: with 10 available, 8 chosen and a step of 5, 13 is written first and
// OnTextEditEnd then replaces it with 10.
void TroopPanelReferenceHolder::AddOnPlus(std::int32_t increase) {
    if (currentlySelectedTroops < Available()) {
        currentlySelectedTroops += increase;
        UpdateTroopCountSeletedText(std::to_string(currentlySelectedTroops));
    }
    OnTextEditEnd(std::to_string(currentlySelectedTroops));
}

// Mirrors AddOnPlus at the lower end: 2 less a step of 5 gives -3, which OnTextEditEnd shows as 0.
void TroopPanelReferenceHolder::SubtractOnMinus(std::int32_t decrease) {
    if (currentlySelectedTroops >= 1) {
        currentlySelectedTroops -= decrease;
        UpdateTroopCountSeletedText(std::to_string(currentlySelectedTroops));
    }
    OnTextEditEnd(std::to_string(currentlySelectedTroops));
}

}  // namespace army
