#pragma once
// The rules of the member options panel: which of the four options a player of one rank may use on a member of
// another, and what it asks for. The server checks every change again; these only gate the buttons.

#include <cstdint>
#include <string_view>

namespace alliance {

enum class MemberOption : std::uint8_t { Promote, Demote, TransferLeadership, Kick };

struct RankRuleOutcome {
    bool allowed = false;
    std::string_view refusal;  // shown when not allowed; empty when nothing at all is shown
    std::int32_t newRank = 0;  // the rank asked for, for the rank changes; 0 when nothing is sent
};

struct RankRuleInput {
    std::int32_t myRank = 0;        // the player's rank
    std::int32_t selectedRank = 0;  // the chosen member's
    bool isLeader = false;          // the own-alliance state's leader flag
    std::int32_t headerCount = 0;   // the rank headers shown: the highest rank in the list
};

RankRuleOutcome RankRule(MemberOption option, const RankRuleInput& in);

}  // namespace alliance
