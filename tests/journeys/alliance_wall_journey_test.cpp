// A member's alliance, with a second member in a client of their own: the own screen and its comment wall, where
// the player's comment and the other member's come back live and are drawn as written; leaving leads to the join list,
// a refused leave keeps the alliance's events coming, and a kick shows its reason.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/view_alliance_ui.h"
#include "alliance/own_alliance/alliance_comments_script.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "engine/scene/object.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "support/second_client.h"

namespace {

// This runs while static objects are set up, before the tests start. The value itself is not read
// in these tests; the constant exists so that the two registrations take place. Each gives a
// screen's name, the account to log in with and the captions to tap in turn.
const bool kWallScreens = [] {
    support::RegisterTappedScreen("own alliance", "veteran@varnholt.test", {"Alliance"});
    support::RegisterTappedScreen("alliance comments", "veteran@varnholt.test", {"Alliance", "Comments"});
    return true;
}();

class AllianceWallJourney : public support::Journey {
protected:
    alliance::AllianceManagerDeux& Hub() { return alliance::AllianceManagerDeux::instance.Get(); }
    // Another member, in a client of their own, writes on their alliance's wall; the player takes it in.
    void Comment(support::SecondClient& member, const std::string& words) {
        // After a first comment the member is still on the wall, so the input is already there and
        // the walk through the menus is skipped.
        if (!member.Shown("Write to your alliance")) member.Tap("Alliance", "Comments");
        member.Type("Write to your alliance", words);
        member.Tap("Send");
        // The send happens in the member's client, so the player's client needs time of its own to
        // take the event in before a caller checks its screen.
        player.Settle();
    }
    // Counts the entries the wall's data holds, not the texts drawn. It follows whichever wall is
    // open, the own one or another alliance's.
    std::size_t Rows() { return Hub().allAllianceCommentsUIData->allianceCommentsScriptDic.size(); }
};

TEST_F(AllianceWallJourney, TheLeadersOwnCommentAndAMembersArriveLiveAndShowAsWritten) {
    player.Login("veteran@varnholt.test", "varnholt");
    support::SecondClient ally(server.Url());
    ally.Login("ally@varnholt.test");
    EXPECT_TRUE(Hub().ownAllianceUIData.isLeader);
    player.Tap("Alliance");
    EXPECT_TRUE(Shown("Oakenshield"));
    player.Tap("Comments");
    EXPECT_TRUE(Shown("Who is up for the boar hunt east of the river?"));
    // Taken once the wall has loaded, so the later counts are relative and the seeded comments may
    // change in number.
    const std::size_t seeded = Rows();

    player.Type("Write to your alliance", "Meet at the <b>gate</b>");
    player.Tap("Send");
    EXPECT_TRUE(Shown("Meet at the <b>gate</b>")) << "drawn literally, never as markup";
    EXPECT_TRUE(Shown("Meet at the <b>gate</b>")) << "the input keeps its text too";
    Comment(ally, "Wood is on its way");
    EXPECT_TRUE(Shown("Wood is on its way"));
    // One row is the player's own comment and the other is the ally's.
    EXPECT_EQ(Rows(), seeded + 2);
    EXPECT_TRUE(ally.Shown("Meet at the <b>gate</b>")) << "the leader's comment on the member's wall, as written";

    // The same comment's event once more (a push that comes twice) adds no second row.
    std::string id;
    for (const support::ScreenText& text : player.Look().texts) {
        // Texts other than the ally's comment start at null and skip the loop. From the matching
        // one the walk climbs through its parents to the row carrying the script, whose id the
        // repeated push must reuse.
        for (engine::Object* at = text.text == "Wood is on its way" ? text.object : nullptr;
             at != nullptr && id.empty(); at = at->Parent()) {
            if (const auto* row = at->GetComponent<alliance::AllianceCommentsScript>()) id = row->comment_id;
        }
    }
    ASSERT_FALSE(id.empty());
    // The push must be accepted, or finding a single row afterwards would prove nothing about
    // repeats.
    ASSERT_EQ(server.Control()
                  .Post("/control/push", R"({"user":"veteran","event":"receivedcommentinalliance","payload":{"_id":")" +
                                             id + R"(","username":"ally","comment":"Wood is on its way"}})")
                  .status,
              200);
    player.Settle();
    const std::vector<support::ScreenText> texts = player.Look().texts;
    // Counts the matches, since a check that the text is shown would pass with two rows as well.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const support::ScreenText& text) { return text.text == "Wood is on its way"; }),
              1);

    // The leader deletes the newest, which stands on top.
    player.Tap("Delete");
    EXPECT_FALSE(Shown("Wood is on its way"));
    // Of the two comments added, the player's own remains.
    EXPECT_EQ(Rows(), seeded + 1);
    EXPECT_THAT(LastBody("/api/auth/deletecomments"), ::testing::HasSubstr("comment_ids"));
    EXPECT_EQ(ally.Faults(), 0);
}

TEST_F(AllianceWallJourney, AnotherAlliancesWallIsHeadedHasNoPagesAndTakesNoLiveCommentOfTheOwn) {
    player.Login("ally@varnholt.test", "varnholt");
    support::SecondClient veteran(server.Url());
    veteran.Login("veteran@varnholt.test");
    player.Tap("Alliance");
    EXPECT_FALSE(Shown("Delete")) << "a member deletes nothing";
    player.Tap("Comments");
    EXPECT_TRUE(Shown("Older")) << "the own wall pages";
    EXPECT_FALSE(Shown("Alliance:")) << "the own wall has no heading";

    // Another alliance's wall, as its view opens it.
    const std::string answer = server.Control().Get("/control/alliance/of?user=rival").body;
    // The search pattern is seven characters long, which is the 7 used below to step past it. For
    // a body of {"_id":"a1"} it is found at 1, the value starts at 8, the closing quote is at 10,
    // and 10 - 1 - 7 gives the length 2.
    const std::size_t id = answer.find(R"("_id":")");
    ASSERT_NE(id, std::string::npos);
    // A reference into the hub's own data, so the id and name written here are in place before the
    // wall is opened.
    alliance::AllAllianceDataDeuxUnit& viewed = Hub().viewAllianceUIData->thisAllianceDataUnitDeux;
    viewed._id = answer.substr(id + 7, answer.find('"', id + 7) - id - 7);
    viewed.alliance_name = "Ashen Vale";
    Hub().ViewOthersAllianceComments();
    player.Settle();
    EXPECT_TRUE(Shown("Alliance: Ashen Vale"));
    EXPECT_TRUE(Shown("Scouts report fresh castles to the north."));
    EXPECT_FALSE(Shown("Older")) << "the page buttons page the own wall only";
    const std::size_t rows = Rows();
    // The veteran writes on the alliance shared with the player, while the player is looking at a
    // different one. The helper settles the player first, so the event has had its chance to add a
    // row.
    Comment(veteran, "Not for the ashen wall");
    EXPECT_FALSE(Shown("Not for the ashen wall"));
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(veteran.Faults(), 0);
}

TEST_F(AllianceWallJourney, AMemberLeavesAndIsBackOnTheJoinList) {
    player.Login("ally@varnholt.test", "varnholt");
    player.Tap("Alliance", "Leave Alliance");
    EXPECT_TRUE(Shown("Are you sure you want to Leave?"));
    player.Tap("Yes");
    EXPECT_TRUE(Shown("You left the alliance successfully"));
    player.Tap("OK");
    EXPECT_FALSE(Hub().ownAllianceUIData.inAlliance);
    EXPECT_TRUE(Shown("Alliances"));
    EXPECT_TRUE(Shown("Ironhold")) << "the join list from page 1";
}

TEST_F(AllianceWallJourney, ARefusedLeaveKeepsThePlayerInTheRoomWithItsEvents) {
    player.Login("ally@varnholt.test", "varnholt");
    support::SecondClient veteran(server.Url());
    veteran.Login("veteran@varnholt.test");
    // The fault has to be in place before Yes is tapped, and its message is the text expected on
    // the player's screen.
    server.Control().Post(
        "/control/fault",
        R"({"path":"/api/auth/leaveanyalliance","mode":"fail","message":"The alliance needs you.","count":1})");
    player.Tap("Alliance", "Leave Alliance", "Yes");
    EXPECT_TRUE(Shown("The alliance needs you."));
    player.Tap("Ok");
    EXPECT_TRUE(Hub().ownAllianceUIData.inAlliance) << "a refusal costs the player nothing";
    player.Tap("Comments");
    // The membership flag alone would not show whether events still arrive; a comment sent live by
    // another member does.
    Comment(veteran, "Still with us, then");
    EXPECT_TRUE(Shown("Still with us, then")) << "the room was joined again and its listeners are on";
    EXPECT_EQ(veteran.Faults(), 0);
}

TEST_F(AllianceWallJourney, AKickedMemberIsToldWhyAndLandsOnTheJoinList) {
    player.Login("ally@varnholt.test", "varnholt");
    support::SecondClient veteran(server.Url());
    veteran.Login("veteran@varnholt.test");
    player.Tap("Alliance");
    veteran.Tap("Alliance", "Members", "Manage ally", "Kick Out");
    EXPECT_FALSE(veteran.Shown("Manage ally")) << "the row goes from the leader's list";
    // The kick was made in the veteran's client, so the player's has to catch up before its
    // message can be checked.
    player.Settle();
    EXPECT_TRUE(Shown("You have been kicked out of your alliance..Oakenshield"));
    player.Tap("OK");
    EXPECT_FALSE(Hub().ownAllianceUIData.inAlliance);
    EXPECT_TRUE(Shown("Alliances"));
    EXPECT_EQ(veteran.Faults(), 0);
}

}  // namespace
