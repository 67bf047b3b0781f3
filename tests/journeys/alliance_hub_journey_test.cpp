// The hub's own rules, driven through a running client: the reload queue moves on only on the answer to each
// step's own request, and a rank change reads a leadership hand-over from its own payload alone. And the hub's
// reach over every member, with the ally in a client of their own: the leader's mail to all lands in the ally's
// inbox, and the leader's disbanding reaches the ally.
#include <gmock/gmock.h>

#include <algorithm>

#include "alliance/hub/alliance_events.h"
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/alliance_requests.h"
#include "core/requests/dashboard_manager.h"
#include "support/journey.h"
#include "support/second_client.h"

namespace {

class AllianceHubJourney : public support::Journey {
protected:
    void TearDown() override {
        alliance::AllianceHubHooks::Get() = {};
        support::Journey::TearDown();
    }
    alliance::AllianceManagerDeux& Hub() { return alliance::AllianceManagerDeux::instance.Get(); }
};

TEST_F(AllianceHubJourney, AScreensAnswerDoesNotMoveTheQueueOnAndANewQueueRunsToItsEnd) {
    player.Login("new@varnholt.test", "varnholt");
    server.Control().Post("/control/fault", R"({"path":"/api/auth/getallcomments","mode":"silence","count":1})");
    // The start-up loaded the join list's first page; the join goes out as its button sends it.
    const auto& listed = Hub().allAllianceUIData->allAllianceDataDeux.data;
    const auto oak =
        std::find_if(listed.begin(), listed.end(), [](const auto& a) { return a.alliance_name == "Oakenshield"; });
    ASSERT_NE(oak, listed.end());
    alliance::AllianceRequests::JoinOrRequestToAllianceAPIHit(oak->alliance_type, oak->alliance_name, oak->_id,
                                                              oak->user_id);
    player.Settle();
    ASSERT_TRUE(Hub().ownAllianceUIData.inAlliance);
    ASSERT_FALSE(Hub().getsetAlliancePower) << "the queue waits on its comments";

    // A screen's request while the step waits: its answer is not the step's.
    Hub().allAllianceUIData->LoadAlliances();
    player.Settle();
    EXPECT_TRUE(Hub().getsetDone);
    EXPECT_FALSE(Hub().getsetAlliancePower) << "the queue did not move on";

    server.Control().Post("/control/clear-faults", "{}");
    Hub().LoadMyAlliance();
    player.Settle();
    EXPECT_TRUE(Hub().getsetAlliancePower) << "the new queue ran to its last step";
    EXPECT_TRUE(Hub().myAllianceTaskList.empty());
}

TEST_F(AllianceHubJourney, APromotionAfterAHandOverIsNotTakenForAnotherHandOver) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string id = Hub().ownAllianceUIData.alliance_id;
    ASSERT_FALSE(id.empty());
    int swaps = 0;
    std::vector<std::string> moved;
    alliance::AllianceHubHooks& hooks = alliance::AllianceHubHooks::Get();
    hooks.SwapLeaders = [&](const std::string&, const std::string&, std::int32_t, std::int32_t,
                            const alliance::TransferLeaderShip& former) {
        ++swaps;
        EXPECT_EQ(former.old_rank, 5);
    };
    hooks.SetToRank = [&](const std::string& userId, std::int32_t rank, std::int32_t) {
        moved.push_back(userId + ":" + std::to_string(rank));
    };
    const std::string me = core::DashboardManager::instance().logIn_id;
    const std::string in = R"(,"alliance_id":")" + id + R"("})";
    struct Case {
        std::string payload;
        int swaps;
        std::size_t moved;
    };
    const std::vector<Case> cases = {
        {R"({"type":"rankupgrade","user_id":"rv_hilde","rank":5,"old_rank":3,"r5_case":{"user_id":")" + me +
             R"(","new_rank":4,"old_rank":5})" + in,
         1, 0},
        {R"({"type":"rankupgrade","user_id":"rv_osric","rank":3,"old_rank":2)" + in, 1, 1},
        {R"({"type":"rankupgrade","user_id":")" + me + R"(","rank":4,"old_rank":5)" + in, 1, 2},
        {R"({"type":"rankupgrade","user_id":"rv_osric","rank":4,"old_rank":3,"alliance_id":"another"})", 1, 2},
        {R"({"type":"switchintoalliance")" + in, 1, 2},
        {R"({"type":"rankupgrade","rank":"four")" + in, 1, 2},
    };
    for (const Case& step : cases) {
        alliance::AllianceEvents::OnAction(step.payload);
        EXPECT_EQ(swaps, step.swaps) << step.payload;
        EXPECT_EQ(moved.size(), step.moved) << step.payload;
    }
    EXPECT_THAT(moved, ::testing::ElementsAre("rv_osric:3", me + ":4"));
    EXPECT_EQ(Hub().allAllianceMemberUIData.myRank, 4) << "the player's own rank follows the event";
}

TEST_F(AllianceHubJourney, TheLeaderMailsEveryMemberThenDisbandsAndTheMemberIsTold) {
    player.Login("veteran@varnholt.test", "varnholt");
    support::SecondClient ally(server.Url());
    ally.Login("ally@varnholt.test");

    player.Tap("Alliance", "Mail All");
    player.Type("SubjectField", "Muster");
    player.Type("MailField", "All to the gate at dawn.");
    player.Tap("Send to all");
    EXPECT_TRUE(Shown("Sent mail to all your members in alliance"));
    player.Tap("OK");
    ally.Settle();
    ally.Tap("Mail", "Inbox");
    ally.Tap("Muster");
    ally.Wait("All to the gate at dawn.");
    EXPECT_TRUE(ally.Shown("veteran")) << "from the leader";

    player.TapTopBack();  // the composer, then the mail's boxes
    player.TapTopBack();
    player.Tap("Alliance", "Leave Alliance");
    EXPECT_TRUE(Shown("Are you sure you want to Leave?"));
    player.Tap("Disband");
    EXPECT_FALSE(Hub().ownAllianceUIData.inAlliance);
    player.Tap("OK");
    ally.Wait("Your alliance Oakenshield has been disbanded");
    ally.Tap("OK", "Close");  // the popup, then the mail it stood over
    ally.TapTopBack();        // the inbox, then the mail's boxes
    ally.TapTopBack();
    ally.Tap("Alliance");
    EXPECT_TRUE(ally.Shown("Alliances")) << "the join list";
    EXPECT_FALSE(ally.Shown("Oakenshield")) << "a disbanded alliance is listed no more";
    EXPECT_EQ(ally.Faults(), 0);
}

}  // namespace
