#pragma once
// The registry of every running timer, by the server's timer identifier. A feature builds a record and hands
// it to AddTimerMaster; the engine marks its plot and alliance lists, runs its countdown on TimerCoroutiner
// and removes it at zero. The server's own completion removes it too, through ClearTimerMaster or
// DeleteTimerWithID; whichever comes second finds nothing and does nothing.
//
// The scene references are what builders read to make their timers: the list holders, the list nodes (each
// with a TimeHeader), the row templates and the option-button icons. The engine itself uses only the
// registry, the three nodes and the hooks.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/frame/base_manager.h"
#include "core/timers/fill_image_unit.h"
#include "core/timers/time_text.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_hooks.h"
#include "core/timers/timer_row_pool.h"

namespace engine {
class Object;
}

namespace core {

struct CastleViewTimerDataUnit;
struct KingdomViewTimerDataUnit;

// The record as a city or a march timer, by its kind; null for any other.
CastleViewTimerDataUnit* AsCastle(TimerDataUnit& timer);
KingdomViewTimerDataUnit* AsMarch(TimerDataUnit& timer);

class TimeManager final : public BaseManager<TimeManager> {
public:
    static TimerHooks& hooks();
    static TimerBuilders& builders();

    std::map<std::string, std::shared_ptr<TimerDataUnit>> timerDataDic;

    engine::Handle<engine::Object> timerXNode;
    engine::Handle<engine::Object> timerX2Node;
    engine::Handle<engine::Object> closeUINode;

    engine::Handle<engine::Object> buildingParentTimerHolder;
    engine::Handle<engine::Object> researchParentTimerHolder;
    engine::Handle<engine::Object> troopParentTimerHolder;
    engine::Handle<engine::Object> forgeParentTimerHolder;
    engine::Handle<engine::Object> trapParentTimerHolder;
    engine::Handle<engine::Object> healingParentTimerHolder;
    engine::Handle<engine::Object> treasuryParentTimerHolder;
    engine::Handle<engine::Object> resourceDonationParentTimerHolder;
    engine::Handle<engine::Object> troopDonationParentTimerHolder;
    engine::Handle<engine::Object> allianceTimerHelpParentTimerHolder;
    engine::Handle<engine::Object> allianceGiftParentTimerHolder;
    engine::Handle<engine::Object> scoutingParentTimerHolder;
    engine::Handle<engine::Object> attackParentTimerHolder;
    engine::Handle<engine::Object> rallyParentTimerHolder;
    engine::Handle<engine::Object> peaceShieldParentTimerHolder;
    engine::Handle<engine::Object> altarBuildingTimerHolder;
    engine::Handle<engine::Object> prisonBuildingTimerHolder;
    engine::Handle<engine::Object> forgeBuildingTimerHolder;
    engine::Handle<engine::Object> warScreenRallyTimerHolder;
    engine::Handle<engine::Object> TRBparentTimer;
    engine::Handle<engine::Object> KingdomAttackTimerParent;
    engine::Handle<engine::Object> AllianceHelpParent;
    engine::Handle<engine::Object> AllianceWarParent;

    engine::Handle<engine::Object> buildingParentTimerUINode;
    engine::Handle<engine::Object> researchParentTimerUINode;
    engine::Handle<engine::Object> troopParentTimerUINode;
    engine::Handle<engine::Object> forgeParentTimerUINode;
    engine::Handle<engine::Object> trapParentTimerUINode;
    engine::Handle<engine::Object> healingParentTimerUINode;
    engine::Handle<engine::Object> treasuryParentTimerUINode;
    engine::Handle<engine::Object> resourceDonationParentTimerUINode;
    engine::Handle<engine::Object> scoutingParentTimerUINode;
    engine::Handle<engine::Object> attackParentTimerUINode;
    engine::Handle<engine::Object> rallyParentTimerUINode;
    engine::Handle<engine::Object> troopDonationParentTimerUINode;

    TimerRowPool::RowTemplate ProgressBar;
    TimerRowPool::RowTemplate buildingScreenTimer;
    TimerRowPool::RowTemplate AllianceHelpTimerProgressBar;

    // Icon names.
    std::vector<std::string> researchProgressesSprite;
    std::string pardonButtonSprite;
    std::string executeButtonSprite;
    std::string speedUpButtonSprite;
    std::string freeButtonSprite;
    std::string helpButtonSprite;
    std::string cancelButtonSprite;
    std::string joinRallyButtonSprite;
    std::string claimButtonSprite;
    std::string recallButtonSprite;

    static constexpr std::int64_t AYearSec = 31104000;  // 360 days
    static constexpr std::int64_t AMonthSec = 2592000;
    static constexpr std::int64_t ADaySec = 86400;
    static constexpr std::int64_t AnHourSec = 3600;
    static constexpr std::int64_t AMinSec = 60;

    // Registers and starts a timer. A missing record or a known identifier is refused (logged).
    void AddTimerMaster(const std::shared_ptr<TimerDataUnit>& timerDataUnit);
    bool ContainsTimerID(const std::string& _id) const { return timerDataDic.contains(_id); }
    // The registered record, or null.
    std::shared_ptr<TimerDataUnit> Find(const std::string& id) const;
    // Full removal of a list or city timer with all its bookkeeping.
    void ClearTimerMaster(const std::string& timerDicID);
    // Removal of any timer; what a countdown calls at zero.
    void DeleteTimerWithID(const std::string& timerId);
    // Bare removal: countdown, view (and a march's line) and registry entry only.
    void ClearBaseParentTimers(const std::string& timer_id);
    void CloseTimerScreenIfNeeded(const engine::Handle<engine::Object>& nodeExpanded);
    // Asks the server to cancel the activity; `type` is a CancelTimerTypes name.
    void CancelTimer(const std::string& timer_id, const std::string& type);
    // Builds one of the player's timers again after an alliance member helped it.
    void UpdateTimerOnHelpReceivedFromAlliance(const std::string& timer_id, std::int32_t newTotalTime,
                                               std::int32_t newExecutionTime);
    // Stops the frame tasks of this object; countdowns run on TimerCoroutiner and go on.
    void StopTimers() { StopAllTasks(); }
    void ClearSelectedResearchTimer(const std::string& researchName) { (void)researchName; }

    static std::string DigitalTimeConverter(std::int64_t seconds) { return core::DigitalTimeConverter(seconds); }
    static std::string DigitalTimeConverterMaster(std::int64_t seconds) {
        return core::DigitalTimeConverterMaster(seconds);
    }
    static std::string UpdateTimerLength(std::int64_t years, std::int64_t months, std::int64_t days, std::int64_t hours,
                                         std::int64_t minutes, std::int64_t seconds) {
        return core::UpdateTimerLength(years, months, days, hours, minutes, seconds);
    }

private:
    void GoNextNode(const engine::Handle<engine::Object>& node);
    void ShowOnPlot(const CastleViewTimerDataUnit& timer, std::vector<FillImageUnit>& bars);
    void FreeFromPlot(TimerDataUnit& timer);
    void OnCancelAnswer(const std::string& timer_id);
};

}  // namespace core
