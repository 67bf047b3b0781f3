// The member options panel, for every rank of the player against every rank of the chosen member: what each of
// the four options asks for, or the words it refuses with.
#include <gtest/gtest.h>

#include <string>

#include "alliance/members/member_rank_rules.h"

namespace {

using alliance::MemberOption;
using alliance::RankRule;
using alliance::RankRuleInput;

std::string Outcome(MemberOption option, const RankRuleInput& in) {
    const alliance::RankRuleOutcome out = RankRule(option, in);
    if (out.allowed) return out.newRank > 0 ? "rank " + std::to_string(out.newRank) : "sent";
    return out.refusal.empty() ? "nothing" : std::string(out.refusal);
}

TEST(MemberRankRules, EachRankMayDoWhatTheTableAllowsAndNoMore) {
    const std::string noPromote = "You cant promote this player";
    const std::string noDemote = "You cant demote this player";
    struct Case {
        int myRank, selected;
        std::string promote, demote;
    };
    const Case cases[] = {
        // The leader raises members up to rank 4 and lowers ranks 2 to 4; a rank-1 member goes no lower.
        {5, 1, "rank 2", "nothing"},
        {5, 3, "rank 4", "rank 2"},
        {5, 4, noPromote, "rank 3"},
        // A rank-4 member raises ranks 1 and 2 and lowers ranks 2 and 3, never a fellow of rank 4.
        {4, 2, "rank 3", "rank 1"},
        {4, 3, noPromote, "rank 2"},
        {4, 4, noPromote, noDemote},
        {4, 5, noPromote, noDemote},
        {3, 1, "rank 2", "nothing"},
        {3, 2, noPromote, "rank 1"},
        {2, 1, noPromote, "nothing"},
        {1, 1, noPromote, noDemote},
    };
    for (const Case& c : cases) {
        const RankRuleInput in{c.myRank, c.selected, c.myRank == 5, 5};
        EXPECT_EQ(Outcome(MemberOption::Promote, in), c.promote) << c.myRank << " on " << c.selected;
        EXPECT_EQ(Outcome(MemberOption::Demote, in), c.demote) << c.myRank << " on " << c.selected;
    }
}

TEST(MemberRankRules, OnlyTheLeaderHandsOverAndOnlyTheHighestRankShownKicks) {
    EXPECT_EQ(Outcome(MemberOption::TransferLeadership, {5, 4, true, 5}), "rank 5");
    EXPECT_EQ(Outcome(MemberOption::TransferLeadership, {4, 1, false, 5}),
              "You need to be the leader to transfer leadership");
    EXPECT_EQ(Outcome(MemberOption::Kick, {5, 4, true, 5}), "sent");
    EXPECT_EQ(Outcome(MemberOption::Kick, {4, 1, false, 5}), "You need to be the leader to kick some out out!");
    // The kick tests the header count, not the leader flag: in a list whose highest rank is 4, rank 4 kicks.
    EXPECT_EQ(Outcome(MemberOption::Kick, {4, 1, false, 4}), "sent");
}

}  // namespace
