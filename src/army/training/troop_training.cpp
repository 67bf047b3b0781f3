// The training screen of a Barracks or the Wall: the selected kind at quantity 1, the quantity chosen by
// slider, typing or steps, the costs and time after research and VIP, and Train and Instant.

#include <cmath>
#include <limits>
#include <vector>

#include "army/training/training_requests.h"
#include "army/training/training_rules.h"
#include "army/troops/troop_inventory.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_numbers.h"
#include "city/buildings/building_manager.h"
#include "city/resources/resource_manager.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "progression/research/research_manager.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void Clickable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

// The fraction is dropped before shortening, so a cost of 1234.9 is passed on as 1234, not 1235.
std::string Short(double amount) {
    return ui::SHNConverter::GetShorthandNotation(static_cast<std::int64_t>(std::trunc(amount)));
}

city::PlotDataRef SelectedPlot() {
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    return buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
}

// The selected plot's building at its current level, or null.
const city::BuildingInfoDataRarid* SelectedBuildingInfo() {
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    const city::PlotDataRef plot = SelectedPlot();
    if (buildings == nullptr || plot == nullptr || !plot->placedBuildingInfo) return nullptr;
    return buildings->GetBuildingInfoFromLevelAndBuildingID(plot->placedBuildingInfo->currentLevelOfBuilding,
                                                            plot->placedBuildingInfo->building_id);
}

// Costs, time and capacity all take their research and VIP effects through here. `increase` is
// true for the capacity and false for costs and time; without a research manager the value comes
// back unchanged.
double Modified(EnumData::VIPLevelBenefits benefit, const std::vector<EnumData::ResearchLesson>& lessons, double value,
                bool increase) {
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    if (research == nullptr) return value;
    return research->GetModifiedEffectedValue(static_cast<int>(benefit), lessons, value, increase);
}

// Seconds as the time label shows them: reduced, then cut to a 32-bit whole number.
std::string TimeText(double seconds) {
    // Converting a double outside the 32-bit range to an integer is undefined behaviour, so the
    // bounds are applied while the value is still a double: 4,500,000,000 seconds becomes
    // 2,147,483,647.
    const double clamped =
        std::clamp(std::trunc(seconds), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return core::TimeManager::DigitalTimeConverter(static_cast<std::int32_t>(clamped));
}

}  // namespace

// Needs both a building row and a selected kind, since the kind's type picks the research lesson.
// A caller that gets a value may therefore dereference troopDataUnitSelected.
std::optional<double> TroopManager::TrainingCapacity() const {
    const city::BuildingInfoDataRarid* info = SelectedBuildingInfo();
    if (info == nullptr || troopDataUnitSelected == nullptr) return std::nullopt;
    if (info->modParamList.empty()) {
        engine::LogError("TroopManager: {} has no training capacity", info->buildingName);
        return std::nullopt;
    }
    // The front entry serves both buildings, because BarrackFunction::Total_Train_Troops and
    // WallFunctions::Trap_capacity are both position 0. The result is a double, which callers
    // round or cut to a whole quantity themselves.
    return Modified(EnumData::VIPLevelBenefits::NONE, {CapacityLesson(troopDataUnitSelected->troopType)},
                    static_cast<double>(info->modParamList.front().value), true);
}

// Expects a selected kind; InitialiseUIToDefaultVals and OnSliderValueChanged make sure of it
// before calling. The members keep the costs as floats, and the fraction is dropped only for the
// labels.
void TroopManager::ShowCosts(std::int64_t quantity) {
    const TroopDataUnit& kind = *troopDataUnitSelected;
    if (const auto lesson = CostLesson(kind.troopType)) {
        const auto cost = [&](std::int32_t unit) {
            return static_cast<float>(Modified(EnumData::VIPLevelBenefits::RESOURCE_COST_REDUCTION, {*lesson},
                                               static_cast<double>(quantity * unit), false));
        };
        foodRequired = cost(kind.foodToTrain);
        stoneRequired = cost(kind.stoneToTrain);
        oreRequired = cost(kind.oreToTrain);
        silverRequired = cost(kind.silverToTrain);
        woodRequired = cost(kind.woodToTrain);
        goldRequired = cost(kind.goldToTrain);
    }
    Write(foodRequiredText, Short(foodRequired));
    Write(stoneRequiredText, Short(stoneRequired));
    Write(oreRequiredText, Short(oreRequired));
    Write(silverRequiredText, Short(silverRequired));
    Write(woodRequiredText, Short(woodRequired));
    Write(goldRequiredText, "Gold " + Short(goldRequired));
}

void TroopManager::UpdateTrainButtons(std::int64_t quantity) {
    const TroopDataUnit& kind = *troopDataUnitSelected;
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    // A researchInt of -1 needs no research. For any other value a missing research manager counts
    // as locked, so the kind stays closed until its lesson can be checked.
    const bool open = kind.researchInt == -1 || (research != nullptr && research->IsUnlocked(kind.researchInt));
    Write(lockedText, open ? "" : "Locked: research the tier's lesson to train this troop");
    const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
    if (!open || resources == nullptr) {
        Clickable(trainTroopButton, false);
        Clickable(instantTrainTroopButton, false);
        return;
    }
    // The checks take the costs before research and VIP.
    const auto whole = [quantity](std::int32_t unit) { return static_cast<double>(quantity * unit); };
    // The five amounts are doubles passed by position as silver, wood, food, ore and stone, so a
    // swapped pair would still compile. Gold is not part of this check; it decides the instant
    // button below.
    Clickable(trainTroopButton,
              resources
                  ->CheckAvailibility(whole(kind.silverToTrain), whole(kind.woodToTrain), whole(kind.foodToTrain),
                                      whole(kind.oreToTrain), whole(kind.stoneToTrain))
                  .netAvailable);
    Clickable(instantTrainTroopButton,
              resources->CheckIndividualAvailable(whole(kind.goldToTrain), EnumData::ResourceNames::Gold));
}

// Both working paths lead to RefreshKind. An idle plot asks for the inventory and refreshes when
// the answer reaches OnResponsereceivedForTroopTrainingScreen; a productive plot refreshes at once
// from the counts already in the catalogue, then shows its timer row.
void TroopManager::OpenTroopScreenUI() {
    const city::PlotDataRef plot = SelectedPlot();
    if (plot == nullptr) {
        engine::LogError("TroopManager: no Barracks or Wall is selected");
        return;
    }
    if (!plot->isCurrentlyProductive) {
        TroopInventory::GetTroopDataFromMainServer(EnumData::GetTrainedTroopsDataFrom::TroopScreen);
        return;
    }
    RefreshKind();
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    const auto timers = buildings != nullptr ? buildings->GetTimerIdRunningOnPlot(plot->PlotId()) : std::nullopt;
    const core::TimeManager* time = core::TimeManager::instance.TryGet();
    // Only the plot's first timer id is looked up. A missing manager, an empty list, an unknown id
    // or a timer that AsCastle turns down all leave `castle` null and end in the same log.
    const auto timer = timers && !timers->empty() && time != nullptr ? time->Find(timers->front()) : nullptr;
    auto* castle = timer != nullptr ? core::AsCastle(*timer) : nullptr;
    if (castle == nullptr) {
        engine::LogError("Timer for this key does not exist");
        return;
    }
    if (engine::Object* row = castle->insideCastleTimerObject.TryGet()) row->SetActive(true);
}

void TroopManager::OnResponsereceivedForTroopTrainingScreen(const AllTrainedTroopsData& answer) {
    mallTrainedTroopsData = answer;
    for (const TrainedTroopsData& owned : answer.data) {
        if (const auto row = GetTroopDataUnit(owned.troop_statistics_id)) {
            row->troopAmountTrained = owned.total_trained_troops_count;
        }
    }
    RefreshKind();
}

void TroopManager::RefreshKind() {
    if (barracks().SetDiamondsInBarracks) barracks().SetDiamondsInBarracks();
    // A missing hook counts as false. When the hook reports true, the texts and the quantity are
    // left alone here; otherwise they are reset at once.
    const bool faded = barracks().DoTransitionOfTextToUpdateValues && barracks().DoTransitionOfTextToUpdateValues();
    if (!faded) {
        ShowKindInfo();
        InitialiseUIToDefaultVals();
    }
}

// Puts the screen in its state for one troop. The null test must come first, because ShowCosts and
// UpdateTrainButtons dereference the selection without testing it.
void TroopManager::InitialiseUIToDefaultVals() {
    if (troopDataUnitSelected == nullptr) {
        engine::LogError("TroopManager: no troop kind is selected for training");
        return;
    }
    ShowCosts(1);
    const TroopDataUnit& kind = *troopDataUnitSelected;
    Write(totalTimeRequiredText, TimeText(Modified(EnumData::VIPLevelBenefits::NONE, OpeningTimeLessons(kind.troopType),
                                                   kind.trainingTime, false)));
    currentlySelectedTroops = 1;
    if (engine::InputField* field = troopInputField.TryGet()) field->SetText("1");
    UpdateTrainButtons(1);
    // Position 0 stands for quantity 1 in the slider's formula: 1 + (capacity - 1) * 0 = 1.
    if (engine::Slider* slider = troopSlider.TryGet()) slider->SetValue(0.0f);
}

void TroopManager::OnSliderValueChanged() {
    const engine::Slider* slider = troopSlider.TryGet();
    const auto capacity = TrainingCapacity();
    if (slider == nullptr || !capacity) return;
    const double s = static_cast<double>(slider->Value());
    // Maps the slider's range of 0 to 1 onto 1 to capacity. With a capacity of 101, position 0.25
    // gives 1 + 100 * 0.25 = 26.
    const auto n = static_cast<std::int64_t>(RoundHalfEven(1.0 + (*capacity - 1.0) * s));
    currentlySelectedTroops = n;
    if (engine::InputField* field = troopInputField.TryGet()) field->SetText(std::to_string(n));
    const TroopDataUnit& kind = *troopDataUnitSelected;
    // Multiplied in 64 bits, since 50,000 troops at 90,000 seconds make 4,500,000,000, beyond a
    // 32-bit integer.
    const std::int64_t seconds = n * static_cast<std::int64_t>(kind.trainingTime);
    Write(totalTimeRequiredText,
          TimeText(Modified(EnumData::VIPLevelBenefits::NONE, QuantityTimeLessons(kind.troopType),
                            static_cast<double>(seconds), false)));
    ShowCosts(n);
    UpdateTrainButtons(n);
}

// Turns the typed text into a quantity, holds it to the capacity and places the slider to match.
// Costs, time and button states are not computed here; that work is in OnSliderValueChanged.
void TroopManager::EditAndExitTroopAmount() {
    engine::InputField* field = troopInputField.TryGet();
    if (field == nullptr) return;
    const auto typed = ParseWhole(field->Text());
    if (!typed) {
        // Not a whole number: the last quantity comes back, so Train never posts the text.
        field->SetText(std::to_string(currentlySelectedTroops));
        return;
    }
    currentlySelectedTroops = *typed;
    const auto capacity = TrainingCapacity();
    if (!capacity) return;
    if (currentlySelectedTroops < 1) {
        // Nobody trains fewer than one.
        currentlySelectedTroops = 1;
        field->SetText("1");
    }
    const auto most = static_cast<std::int64_t>(std::trunc(*capacity));
    engine::Slider* slider = troopSlider.TryGet();
    if (most < currentlySelectedTroops) {
        // The slider moves before the quantity and field are written, so the cut capacity is what
        // remains even if the move runs OnSliderValueChanged, which rounds: 10.6 is cut to 10
        // here.
        if (slider != nullptr) slider->SetValue(1.0f);
        currentlySelectedTroops = most;
        field->SetText(std::to_string(most));
        return;
    }
    if (slider == nullptr) return;
    if (*capacity <= 1.0) {
        // A capacity of one: the quantity is one and the slider stays at its start.
        slider->SetValue(0.0f);
        return;
    }
    // Inverse of the formula in OnSliderValueChanged: with a capacity of 101, quantity 26 gives (1
    // - 26) / (1 - 101) = 0.25. The return above for a capacity of one keeps the divisor from
    // being zero.
    slider->SetValue(static_cast<float>((1.0 - static_cast<double>(currentlySelectedTroops)) / (1.0 - *capacity)));
}

void TroopManager::PlusOneTroop() {
    engine::InputField* field = troopInputField.TryGet();
    const auto value = field != nullptr ? ParseWhole<std::int32_t>(field->Text()) : std::nullopt;
    // Adding one to the largest 32-bit value would be signed overflow, which is undefined. The
    // capacity is left to EditAndExitTroopAmount: with a capacity of 20, a step from 20 writes 21
    // and is brought back to 20.
    if (!value || *value == std::numeric_limits<std::int32_t>::max()) return;
    field->SetText(std::to_string(*value + 1));
    EditAndExitTroopAmount();
}

void TroopManager::SubtractOneTroop() {
    engine::InputField* field = troopInputField.TryGet();
    const auto value = field != nullptr ? ParseWhole<std::int32_t>(field->Text()) : std::nullopt;
    if (!value || *value < 2) return;
    field->SetText(std::to_string(*value - 1));
    EditAndExitTroopAmount();
}

void TroopManager::SendTraining(EnumData::TypeAction typeAction) {
    const city::PlotDataRef plot = SelectedPlot();
    const engine::InputField* field = troopInputField.TryGet();
    // The count posted comes from the field's text, not from currentlySelectedTroops, so code that
    // changes the quantity must write the field too.
    const auto count = field != nullptr ? ParseWhole<std::int32_t>(field->Text()) : std::nullopt;
    if (plot == nullptr || !plot->placedBuildingInfo || troopDataUnitSelected == nullptr || !count) {
        engine::LogError("TroopManager: nothing to train");
        return;
    }
    TrainingRequests::TrainTroops(*count, troopDataUnitSelected->troopID, plot->PlotId(),
                                  plot->placedBuildingInfo->main_id, typeAction);
}

void TroopManager::TrainTroops() { SendTraining(EnumData::TypeAction::usual); }

void TroopManager::InstantTrainTroops() { SendTraining(EnumData::TypeAction::instant); }

}  // namespace army
