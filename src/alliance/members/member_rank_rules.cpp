#include "alliance/members/member_rank_rules.h"

namespace alliance {

RankRuleOutcome RankRule(MemberOption option, const RankRuleInput& in) {
    switch (option) {
        case MemberOption::Promote:
            if (in.selectedRank < in.myRank - 1) return {true, {}, in.selectedRank + 1};
            return {false, "You cant promote this player", 0};
        case MemberOption::Demote:
            if (in.selectedRank > in.myRank - 1) return {false, "You cant demote this player", 0};
            // A rank-1 member can go no lower: nothing is shown and nothing sent.
            if (in.selectedRank < 2) return {false, {}, 0};
            return {true, {}, in.selectedRank - 1};
        case MemberOption::TransferLeadership:
            if (in.isLeader) return {true, {}, in.myRank};
            return {false, "You need to be the leader to transfer leadership", 0};
        case MemberOption::Kick:
            // The holder of the highest rank shown, which is the leader's.
            if (in.myRank == in.headerCount) return {true, {}, 0};
            return {false, "You need to be the leader to kick some out out!", 0};
    }
    return {};
}

}  // namespace alliance
