// The alliance's members, played by two clients of one alliance: the leader promotes a member and hands over the
// lead, the rows move and the leader's widgets change hands; the new leader then kicks the old one out, who is
// told so and finds the join list. A list of another alliance never makes its members allies.
#include <gmock/gmock.h>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/view_alliance_ui.h"
#include "alliance/members/alliance_member_script_deux.h"
#include "alliance/members/alliance_members.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "core/requests/dashboard_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "support/child_client.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "support/second_client.h"

namespace {

using ::testing::HasSubstr;

// Plays the members screen as leader, as ordinary member and at each rank, mostly through taps,
// with the other side in a second client where two players are needed. A change travels from a tap
// to the server and comes back as an event that moves rows and updates the hub, so a client has to
// settle before its state is read. The fixture finds rows by user id and reads a member's rank
// from the header above the row, which tests the list as shown and not just the data behind it.
// Some tests write to the hub directly to reach a state without playing up to it.
const bool kMemberScreens = [] {
    support::RegisterTappedScreen("alliance members", "veteran@varnholt.test", {"Alliance", "Members"});
    support::RegisterTappedScreen("member options", "veteran@varnholt.test", {"Alliance", "Members", "Manage ally"});
    support::RegisterTappedScreen("alliance edit", "veteran@varnholt.test", {"Alliance", "Members", "Edit Alliance"});
    return true;
}();

class AllianceMembersJourney : public support::Journey {
protected:
    alliance::AllianceManagerDeux& Hub() { return alliance::AllianceManagerDeux::instance.Get(); }
    alliance::AllianceMembers& Members() { return alliance::AllianceMembers::instance.Get(); }
    // The rank header directly above the member's row.
    std::string HeaderAbove(const std::string& userId) {
        // Uses find, so that asking for an unknown id adds no entry to the dictionary.
        const auto found = Members().allianceMemberDic.find(userId);
        if (found == Members().allianceMemberDic.end()) return "no row";
        const engine::Object& row = found->second.Get().Owner();
        std::string header = "none";
        // Headers and rows are siblings under one parent, so a row belongs to the last header
        // passed on the way to it. The fallback texts differ so that a failed comparison tells the
        // cases apart: "no row" for an unknown id, "none" for a row before the first header, and
        // "not under its list" if the walk misses the row.
        for (const engine::Object& child : row.Parent()->Children()) {
            // Compares addresses, since the row is sought as an object and not by its name.
            if (&child == &row) return header;
            if (child.Name() == "RankPrefDeux") header = child.FindComponentNamed<engine::Label>("Rank")->Text();
        }
        return "not under its list";
    }
    // Searches the rank sections as they are loaded at the time of the call. The first member of
    // that name wins, and a name that is not listed gives an empty id.
    std::string UserId(const std::string& name) {
        for (const auto& ranks : Members().allianceRankSectionLL)
            for (const auto& member : ranks)
                if (member->userdetail.username == name) return member->user_id;
        return {};
    }
};

TEST_F(AllianceMembersJourney, APromotionAndAHandOverMoveTheRowsAndTheNewLeaderKicksTheOldOneOut) {
    player.Login("veteran@varnholt.test", "varnholt");
    // This ally is driven by text commands. The reply has to be checked after a Send, because "ok"
    // in it is how the test learns that the tap found its widget.
    support::ChildClient ally({"--server", server.Url(), "--control"});
    ASSERT_THAT(ally.Send("login ally@varnholt.test varnholt"), HasSubstr("{\"ok\":true"));

    player.Tap("Alliance", "Members");
    EXPECT_TRUE(Shown("Alliance Members"));
    EXPECT_TRUE(Shown("Rank - V"));
    EXPECT_TRUE(Shown("Edit Alliance")) << "the leader's widgets";
    // Fetched once, as the id stays the same while the row moves from II to III and then to V.
    const std::string allyId = UserId("ally");
    EXPECT_EQ(HeaderAbove(allyId), "Rank - II");
    EXPECT_EQ(Hub().allAllianceMemberUIData.myRank, 5);

    player.Tap("Manage ally", "Promote");
    EXPECT_EQ(HeaderAbove(allyId), "Rank - III") << "the row moved when the server's event came";
    player.Tap("Manage ally", "Transfer Leadership");
    EXPECT_EQ(HeaderAbove(allyId), "Rank - V");
    EXPECT_EQ(HeaderAbove(core::DashboardManager::instance().logIn_id), "Rank - IV");
    EXPECT_FALSE(Hub().ownAllianceUIData.isLeader);
    EXPECT_EQ(Hub().allAllianceMemberUIData.myRank, 4);
    EXPECT_FALSE(Shown("Edit Alliance")) << "the widgets went with the lead";
    // Kick Out can still be pressed at rank 4, but the press ends in a popup.
    player.Tap("Manage Hilde", "Kick Out");
    EXPECT_TRUE(Shown("You need to be the leader to kick some out out!"));
    player.Tap("Ok");

    // The new leader, in the other client, kicks the old one out.
    EXPECT_THAT(ally.Send("tap Alliance"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("tap Members"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("tap 'Edit Alliance'"), HasSubstr("{\"ok\":true")) << "the new leader's widgets";
    // The tap before was a check that opened the edit panel, so it is closed before the member's
    // row is used.
    EXPECT_THAT(ally.Send("tap Close"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("tap 'Manage veteran'"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("tap 'Kick Out'"), HasSubstr("{\"ok\":true"));
    // The kick was sent by the other client; settling lets this one take in the news before its
    // screen and hub are read.
    player.Settle();
    EXPECT_TRUE(Shown("You have been kicked out of your alliance..Oakenshield"));
    EXPECT_FALSE(Hub().ownAllianceUIData.inAlliance);
    player.Tap("OK");
    EXPECT_TRUE(Shown("Alliances")) << "the join list";
    EXPECT_THAT(ally.Send("stats"), HasSubstr("\"faults\":0"));
}

// The leader renames and restyles the alliance; both clients leave the room of the old name for the new one, so
// the ally's comment, written on the ally's own wall, still reaches the leader live.
TEST_F(AllianceMembersJourney, TheLeaderRenamesAndRestylesTheAllianceAndBothStayInItsRoom) {
    player.Login("veteran@varnholt.test", "varnholt");
    support::SecondClient ally(server.Url());
    ally.Login("ally@varnholt.test");
    player.Tap("Alliance", "Members", "Edit Alliance");
    player.Type("The alliance's new name", "Oakenhold");
    player.Tap("Rename");
    player.Type("Three letters", "OKH");
    // Choosing Banner3 is itself the change, with no confirming tap after it. It comes last, which
    // is why the last update request checked below carries the banner.
    player.Tap("Change Tag", "Banner", "Banner3");
    player.Tap("Close");
    const alliance::OwnAllianceUI& own = Hub().ownAllianceUIData;
    EXPECT_EQ(own.AllianceName(), "Oakenhold");
    EXPECT_EQ(own.ownAlliance.data.tag, "OKH");
    EXPECT_EQ(own.ownAlliance.data.alliance_banner, 3);
    EXPECT_THAT(LastBody("/api/auth/updatealliance"), HasSubstr("alliance_banner"));

    ally.Settle();
    ally.Tap("Alliance");
    EXPECT_TRUE(ally.Shown("Oakenhold")) << "the member's screen took the new name";
    EXPECT_TRUE(ally.Shown("[OKH]")) << "the change after the rename reached the member too";
    // Counted in the leader's client before the ally writes, so the check is for one comment more,
    // whatever number was there at the start.
    const std::size_t comments = Hub().allAllianceCommentsUIData->allianceCommentsScriptDic.size();
    ally.Tap("Comments");
    ally.Type("Write to your alliance", "New name, same oaks");
    ally.Tap("Send");
    player.Settle();
    EXPECT_EQ(Hub().allAllianceCommentsUIData->allianceCommentsScriptDic.size(), comments + 1);
    EXPECT_EQ(ally.Faults(), 0);
}

TEST_F(AllianceMembersJourney, AnotherAlliancesListLeavesTheOwnMembersAloneAndShowsMailButtons) {
    player.Login("ally@varnholt.test", "varnholt");
    // A copy and not a reference, because it is compared with the hub's list after that list could
    // have changed.
    const std::vector<std::string> own = Hub().allAllianceMemberUIData.allianceMemberIDs;
    ASSERT_FALSE(own.empty());
    const std::string rivals = server.Control().Get("/control/alliance/of?user=rival").body;
    // The key "_id":" is 7 characters long, so adding 7 lands on the id's first character. In
    // {"_id":"a1"} the key is found at 1, the id starts at 8, the closing quote is at 10, and
    // substr(8, 2) gives a1. The answer has to contain an _id.
    const std::size_t at = rivals.find("\"_id\":\"") + 7;
    // Stands in for opening the rival's view by hand, and has to come before the call that lists
    // that alliance's members.
    Hub().viewAllianceUIData->thisAllianceDataUnitDeux._id = rivals.substr(at, rivals.find('"', at) - at);
    Hub().ViewOthersAllianceMembers();
    player.Settle();
    EXPECT_TRUE(Shown("Alliance Roles"));
    EXPECT_TRUE(Shown("Korvin"));
    EXPECT_EQ(Hub().allAllianceMemberUIData.allianceMemberIDs, own) << "strangers are no allies";
    // An event for a member who is listed already adds nobody.
    Members().AddNewPlayerToMemberListing(own.front(), "twice");
    EXPECT_EQ(Hub().allAllianceMemberUIData.allianceMemberIDs, own);
    // Back to the own members for management: loaded again, with their buttons.
    Hub().MemberManageRefreshButton();
    player.Settle();
    EXPECT_TRUE(Shown("Alliance Members"));
    EXPECT_FALSE(Shown("Korvin"));
}

TEST_F(AllianceMembersJourney, TheLeadersEditIsHiddenWhileAnotherAlliancesMembersAreListed) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Alliance", "Members");
    EXPECT_TRUE(Shown("Edit Alliance"));
    const std::string rivals = server.Control().Get("/control/alliance/of?user=rival").body;
    const std::size_t at = rivals.find("\"_id\":\"") + 7;
    Hub().viewAllianceUIData->thisAllianceDataUnitDeux._id = rivals.substr(at, rivals.find('"', at) - at);
    Hub().ViewOthersAllianceMembers();
    player.Settle();
    // Checked first, to show that the rival's list has arrived; only then does the missing edit
    // button say anything.
    EXPECT_TRUE(Shown("Korvin"));
    EXPECT_FALSE(Shown("Edit Alliance")) << "not over another alliance's members";
    Hub().MemberManageRefreshButton();
    player.Settle();
    EXPECT_TRUE(Shown("Edit Alliance")) << "back with the own members";
}

// The options panel on screen, for the player at each rank: what each option shows or sends on a member of the
// rank given. The server refuses every change it is sent here, so the list stays as it was seeded.
TEST_F(AllianceMembersJourney, EachRankSeesTheOptionsOfTheRankTableOnScreen) {
    player.Login("veteran@varnholt.test", "varnholt");
    for (const char* path : {"/api/auth/changetherankofanyuser", "/api/auth/kickouttoanyonefromalliance"}) {
        // The count of 100 is far above what the table sends, seven rank changes and one kick, so
        // the refusals do not run out midway.
        const std::string fault =
            std::string(R"({"path":")") + path + R"(","mode":"fail","message":"Not now","count":100})";
        ASSERT_EQ(server.Control().Post("/control/fault", fault).status, 200);
    }
    player.Tap("Alliance", "Members");
    // Counts the requests to a path in the whole log, refused ones included, so callers compare
    // two counts and not one with zero. The search goes on behind each hit, which keeps a hit from
    // being counted twice.
    const auto sent = [this](const std::string& path) {
        const std::string log = server.Control().Get("/control/requests?since=0").body;
        const std::string key = "\"path\":\"/api/auth/" + path;
        std::size_t count = 0;
        for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) ++count;
        return count;
    };
    // These three outcomes are markers for the loop below; any other outcome in the table is the
    // exact text of a popup.
    const std::string sendsRank = "sends a rank";
    const std::string sendsKick = "sends a kick";
    const std::string nothing = "nothing";
    struct Case {
        int myRank;
        const char* member;  // Hilde 3, Osric 2, Wenna 1, the player 5 in the list's headers
        const char* option;
        std::string outcome;
    };
    // Promote sends when the member's new rank would still be below the player's: 3 on Wenna makes
    // her 2 and goes out, 2 on Wenna would make her an equal and is refused. Demote first asks for
    // a member of lower rank, then does nothing at rank 1: so 2 on Wenna is silent, while 1 on
    // Wenna gets the popup. Transfer and kick are the leader's.
    const Case cases[] = {
        {5, "Wenna", "Promote", sendsRank},
        {5, "Wenna", "Demote", nothing},
        {5, "Hilde", "Promote", sendsRank},
        {5, "Hilde", "Demote", sendsRank},
        {5, "Hilde", "Transfer Leadership", sendsRank},
        {5, "Hilde", "Kick Out", sendsKick},
        {4, "Hilde", "Promote", "You cant promote this player"},
        {4, "Hilde", "Demote", sendsRank},
        {4, "Hilde", "Transfer Leadership", "You need to be the leader to transfer leadership"},
        {4, "Hilde", "Kick Out", "You need to be the leader to kick some out out!"},
        {3, "Osric", "Promote", "You cant promote this player"},
        {3, "Osric", "Demote", sendsRank},
        {3, "Wenna", "Promote", sendsRank},
        {2, "Wenna", "Promote", "You cant promote this player"},
        {2, "Wenna", "Demote", nothing},
        {2, "Osric", "Demote", "You cant demote this player"},
        {1, "Wenna", "Demote", "You cant demote this player"},
        {1, "Wenna", "Kick Out", "You need to be the leader to kick some out out!"},
    };
    for (const Case& c : cases) {
        // The checks are the same lines for all 18 cases, so a failure needs the trace to say
        // which case it was.
        SCOPED_TRACE(std::to_string(c.myRank) + " on " + c.member + ": " + c.option);
        // Rank and leader flag are separate fields and are set together. The change is made in
        // this client alone, and the list's headers stay as they were.
        Hub().allAllianceMemberUIData.myRank = c.myRank;
        Hub().ownAllianceUIData.isLeader = c.myRank == 5;
        const std::size_t ranks = sent("changetherankofanyuser");
        const std::size_t kicks = sent("kickouttoanyonefromalliance");
        player.Tap("Manage " + std::string(c.member), c.option);
        // Both counts are checked in every case, so an option that sent the wrong kind of request,
        // or both kinds, would show.
        EXPECT_EQ(sent("changetherankofanyuser") - ranks, c.outcome == sendsRank ? 1u : 0u);
        EXPECT_EQ(sent("kickouttoanyonefromalliance") - kicks, c.outcome == sendsKick ? 1u : 0u);
        if (c.outcome == sendsRank || c.outcome == sendsKick) {
            EXPECT_TRUE(Shown("Not now")) << "the server's refusal";
            player.Tap("Ok");
        } else if (c.outcome != nothing) {
            // A refusal made by the client itself: its own words appear, and the counts above have
            // shown that no request went out.
            EXPECT_TRUE(Shown(c.outcome));
            player.Tap("Ok");
        }
        // A refused request's popup takes the panel with it; otherwise the panel is closed by hand.
        if (Shown("Close")) player.Tap("Close");
    }
}

}  // namespace
