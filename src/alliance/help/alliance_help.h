#pragma once
// Alliance help and gifts: asking the alliance for help on one of the player's city timers, the give-help bars
// that mirror other members' timers (one Help button each, and help-all), and the claim-gift bars. It sits beside
// the hub, whose answer slot its requests use and whose id lists the timer engine keeps in step, and it loads the
// two lists the reload queue and the start-up ask for.
//
// A bar may go by its own button or by a push before the button's answer comes: every action holds the bar's
// timer weakly and finds nothing when it is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alliance/help/help_records.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace core {
struct TimerDataUnit;
}

namespace alliance {

class AllianceManagerDeux;

class AllianceHelp final : public engine::Component {
public:
    static inline engine::Handle<AllianceHelp> instance;
    void Awake() override;

    // ---- the player's own timers
    void AskForHelpFromAlliance(const std::string& timer_id);

    // ---- give-help and claim-gift bars; none when a timer of that id runs already
    std::shared_ptr<core::TimerDataUnit> GetTimerHelpTimerDataUnit(std::int64_t total_time, std::int64_t execution_time,
                                                                   const std::string& username,
                                                                   const std::string& timer_id,
                                                                   const std::string& alliance_help_id);
    std::shared_ptr<core::TimerDataUnit> GetAllianceGiftTimerDataUnit(std::int32_t total_time,
                                                                      std::int32_t execution_time,
                                                                      const std::string& timer_id,
                                                                      const std::string& message);
    void OnTimerToHelpReceived(const OnGetRequestToHelpInAlliance& request);
    void OnAllianceGiftReceivedInAlliance(const alliance::OnAllianceGiftReceivedInAlliance& gift);

    // ---- buttons
    void GiveHelp(const std::string& alliance_help_id, const std::string& timer_id);
    void GiveHelpToAll();
    void ClaimGift(const std::string& gift_id);
    // Shows the help-all button exactly while someone's timer waits for help.
    void RefreshAllianceHelp();

    // ---- the two lists of the own alliance; `onLoaded` runs after the list's own answer
    void GetAllianceTimerHelp(std::function<void()> onLoaded);
    void GetAllAlliancesGiftTimer(std::function<void()> onLoaded);
    void OnAllianceTimerHelp(const std::string& answer);
    void OnAllianceGifts(const std::string& answer);
    void OnGiftClaimed(const std::string& gift_id, const std::string& answer);

    AllAllianceTimerHelp allalliancetimerHelp;
    AllianceGiftSystemData allAllianceGiftSystemData;
    CollectAllianceGiftResponse collectAllianceGiftResponse;
    // The timer ids that the last help-list load made bars for, deleted by the next load.
    std::vector<std::string> timerIDList;
};

}  // namespace alliance
