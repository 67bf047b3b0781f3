#pragma once
// The treasury: its level registry, and its panel in the building's screen, where the player lends gold for
// 3, 7 or 30 days at the level's yearly rate and collects it afterwards. The server runs the deposit; the panel
// shows the expected payout as the player types, sends the deposit, shows its countdown and collects.
//
// One deposit at a time. `collectGoldText` is the panel's state: while it reads "No gold to collect" the
// treasury is idle and may take a deposit; otherwise it shows the gold a collection pays and Invest is off.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <optional>

#include "city/buildings/building_stats.h"
#include "city/city_enums.h"
#include "city/registries/level_registry.h"
#include "core/timers/timer_row_pool.h"
#include "engine/base/handle.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace kit {
class TabBar;
}

namespace core {
struct CastleViewTimerDataUnit;
}

namespace city {

class TreasuryManagerDeux : public RegistryManager<TreasuryManagerDeux> {
public:
    static constexpr const char* kNoGold = "No gold to collect";

    using RegistryManager<TreasuryManagerDeux>::RegistryManager;

    float timeCapVal = 365.0f;  // days a year, in the interest rule
    std::string timeField = "3";
    engine::Handle<engine::InputField> amountField;
    engine::Handle<engine::Label> interestRateText;
    engine::Handle<engine::Label> goldCapText;
    engine::Handle<engine::Label> goldAmountGettableText;
    engine::Handle<engine::Label> collectGoldText;
    engine::Handle<engine::Button> investButton;
    engine::Handle<kit::TabBar> durationTabs;  // 3, 7 and 30 days
    glm::vec4 levelIndicatorTint{1.0f};
    std::shared_ptr<core::TimerRowPool> treasuryPool = std::make_shared<core::TimerRowPool>();
    std::vector<ModifyingParam> modParams;

    std::int64_t p = 0;
    float r = 0.0f;
    double t = 0.0;
    double a = 0.0;

    // The level's cap and rate, when the building's screen opens on the plot.
    void SetModPanelText(const std::string& plot_id);
    // Shows the running deposit's timer row inside the panel.
    void OpenTreasuryScreen();

    void OnValueAmountEditEnd();
    // The duration control: 0, 1 or 2 for 3, 7 or 30 days.
    void OnValueTimeEditEnd(int daysToInvest);
    double CalculateSimpleInterest(std::int64_t principal, float rate, double years);
    void CheckInvestButtonStatus();
    void InvestGoldButton();
    void OnGoldInvested(const std::string& json, const std::string& plot_id);
    std::shared_ptr<core::CastleViewTimerDataUnit> GetTreasuryTimerData(std::int64_t totalTime,
                                                                        std::int64_t executionTime,
                                                                        std::int64_t amountInvested,
                                                                        const std::string& timerDicID,
                                                                        const std::string& plot_id);
    void CollectableAmountFromBank(std::int64_t updatedCollectable, bool readyForCollection);
    void OnGetOnGoingTreasuryInvesting(const std::string& json);
    // "aftercompletedtreasury": the deposit has run its course and waits with its interest.
    void AfterGoldUpdateComplete(const std::string& json);
    void CheckGoldCollectivity(bool readyForCollection);
    void CollectGold();

private:
    bool GoldWaits() const;
    // The amount typed, or none when it is empty or no whole number.
    std::optional<std::int64_t> Amount() const;
    std::optional<std::int64_t> Param(EnumData::TreasuryFunction function) const;
    void ShowPayout(std::int64_t principal);
    void OnGoldCollected(const std::string& json);
};

}  // namespace city
