#pragma once
// The troop-count selector row of the set-out, hospital and reinforcement screens: a kind's picture, tier and
// name, the count available, and the count chosen by slider, typing or the plus and minus steps. The row works
// on the shared catalogue row of its kind, so it is initialised with the counts its screen has just loaded.
//
// After every change the owning screen recomputes its totals through its hook, and then the set-out screen's
// button rule runs whatever the owner is.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "army/troops/troop_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class InputField;
class Label;
class Slider;
}  // namespace engine

namespace army {

struct TroopDataUnit;

// What the owning screens do when a row's count changes, filled by their features. Empty hooks are skipped.
struct TroopSelectorHooks {
    std::function<void()> attackUpdateCumulativeVal;    // the set-out screen's totals
    std::function<void()> hospitalUpdateCumulativeVal;  // the hospital's costs and time
    std::function<void()> donationUpdateCumulativeVal;  // the reinforcement screen's totals
    // Runs after every slider change, for every owner: the set-out button and select-all toggle rule.
    std::function<void()> afterSliderValue;
};

class TroopPanelReferenceHolder final : public engine::Component {
public:
    using engine::Component::Component;

    static TroopSelectorHooks& hooks();

    engine::Handle<engine::InputField> troopCountSelected;
    engine::Handle<engine::Label> totalTroops;
    engine::Handle<engine::Label> troopName;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Image> tierIcon;
    engine::Handle<engine::Slider> sliderVal;
    std::int64_t mTroopCountSelected = 0;  // the count the owning screen sums
    EnumData::TroopPrefState troopPrefState = EnumData::TroopPrefState::none;
    std::shared_ptr<TroopDataUnit> troopDataUnit;  // the shared catalogue row of the kind
    std::int64_t currentlySelectedTroops = 0;
    // The step of the plus and minus buttons.
    std::int32_t increaseBy = 1;
    std::int32_t decreaseBy = 1;

    void InitialiseAttackCanvas(std::int64_t troopCount, const std::string& trainedTroopsID,
                                const std::string& troopStats, EnumData::TroopPrefState prefState);
    void UpdateTroopCountSeletedText(const std::string& updatedCount);
    void OnSliderValue();
    void OnTextEditEnd(const std::string& troopCount);
    void AddOnPlus(std::int32_t increase);
    void SubtractOnMinus(std::int32_t decrease);

private:
    std::int64_t Available() const;
};

}  // namespace army
