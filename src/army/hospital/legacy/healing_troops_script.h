#pragma once
// A row of the first-generation hospital: one wounded kind, and how many of it to heal, chosen by slider,
// typed count or plus and minus, and held within what the stocks and the healing limit leave after the other
// rows.

#include <cstdint>
#include <string>
#include <vector>

#include "army/hospital/legacy/hospital_manager.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class InputField;
class Label;
class Slider;
}  // namespace engine

namespace army::legacy {

class HealingTroopsScript final : public engine::Component {
public:
    engine::Handle<engine::Image> troopGoldIcon, troopTierNumberIcon;
    engine::Handle<engine::Label> troopNameText, hospitalisedTroopsText;
    engine::Handle<engine::InputField> inputTextField;
    engine::Handle<engine::Slider> troopSelectorSlider;  // 0 to 1: the share of the wounded selected
    HospitalManager::HealingData healingData;
    int localHashID = 0;
    std::int32_t currentSelectedTroops = 0;
    std::string trainedTroopID;
    std::string troopStatsID;

    const HospitalManager::HealingData& HealData() const { return healingData; }
    std::int32_t CurrentSelectedTroops() const { return currentSelectedTroops; }
    const std::string& TrainedID() const { return trainedTroopID; }
    const std::string& TroopStatsID() const { return troopStatsID; }

    // Listens to its slider and its count field, where the row has them.
    void Awake() override;

    void SetHealUIInfoData(const HospitalManager::HealingData& data);
    void SetChangeableElementsUI();
    void SetResources();
    void OnSliderValChanged(float value);
    void OnInputChanged(const std::string& text);
    void OnPlusButton();
    void OnSubtractButton();
    // The most this row may select, given what the other rows take.
    std::int32_t GetMaxTroopsToHealFromResources(const HospitalManager::TotalResourcesForHealing& others) const;
    // The smallest value; the list must not be empty.
    static std::int64_t GetMinimumValFromList(const std::vector<std::int64_t>& values);

private:
    std::int32_t Limit() const;
    void SetSliderElementsUIOnInputChange();
    void ShowCount();
};

}  // namespace army::legacy
