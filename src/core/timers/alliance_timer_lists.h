#pragma once
// The alliance's timer identifiers that the timer engine keeps in step: gifts waiting to be claimed, other
// members' timers the player can help, and the player's own timers for which help was asked. The alliance
// keeps one; the engine adds and removes entries as timers come and go.

#include <string>
#include <vector>

namespace core {

struct AllianceTimerLists {
    std::vector<std::string> toClaimGiftTimerIDsList;
    std::vector<std::string> toGiveHelpTimerIDsList;
    std::vector<std::string> requestedForHelpTimersIDList;
};

}  // namespace core
