// Donations between two clients of one alliance: the veteran reinforces the ally from the embassy, both see the
// march and, once it stands, both embassies list it, and the veteran calls the troops home; the ally sends wood
// and food from the marketplace, the march comes back after a restart, the veteran's stock rises and the carriers
// walk home.
#include <gmock/gmock.h>

#include "alliance/embassy/embassy_manager_deux.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/marketplace/marketplace_manager_deux.h"
#include "alliance/marketplace/resource_donation_script.h"
#include "alliance/members/alliance_member_script_deux.h"
#include "alliance/members/alliance_members.h"
#include "march_journey.h"
#include "marches/march_timers/march_enums.h"
#include "support/child_client.h"
#include "support/screen_registry.h"

namespace {

using ::testing::HasSubstr;
using K = EnumData::MarchTimerTypes;

// The initialiser runs before main, so the screens are registered before a test starts. The
// returned true only gives the constant a value.
const bool kDonationScreens = [] {
    support::RegisterTappedScreen("embassy panel", "veteran@varnholt.test", {"Embassy"});
    support::RegisterTappedScreen("embassy lists", "veteran@varnholt.test", {"Embassy", "Reinforcements"});
    support::RegisterTappedScreen("reinforce", "veteran@varnholt.test", {"Embassy", "Reinforce", "Reinforce ally"});
    support::RegisterTappedScreen("send resources", "ally@varnholt.test",
                                  {"Marketplace", "Send Resources", "Send veteran"});
    return true;
}();

class AllianceDonationJourney : public march_journey::MarchJourney {
protected:
    // The one march of that kind the client runs; empty when none.
    static std::string MarchOf(K kind) {
        // The first match is returned, so the answer is clear only while at most one march of a
        // kind runs. The ids are those of the player's client, not of the child client.
        for (const std::string& id : MarchIds()) {
            if (March(id)->marchType == kind) return id;
        }
        return {};
    }
    // Asks the server by user name, so it can read the stock of a player other than the one signed
    // in here. std::stoll throws if the field is missing or not a number, which fails the test.
    std::int64_t Stock(const std::string& who, const std::string& resource) {
        return std::stoll(Field(server.Control().Get("/control/marches/stocks?user=" + who).body, resource));
    }
    // Drags the `index`-th slider on the screen, from the top, to `share` of its track.
    void SlideTo(std::size_t index, float share) {
        // index counts sliders alone: other controls on the screen are passed over, and the
        // sliders keep the order in which Look() gives them.
        std::vector<support::ScreenControl> sliders;
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.kind == "slider") sliders.push_back(control);
        }
        // Guards the access below. A failed ASSERT leaves only SlideTo, and the calling test runs
        // on, so callers check the chosen amounts themselves.
        ASSERT_GT(sliders.size(), index);
        const support::PixelRect r = sliders[index].rect;
        const float y = r.y + r.height * 0.5f;
        // The drag starts two pixels inside the left edge, and its end is measured from that edge.
        // With x 100, width 200 and share 0.3 it goes from 102 to 160.
        player.Drag({r.x + 2.0f, y}, {r.x + r.width * share, y});
    }
};

TEST_F(AllianceDonationJourney, TroopsReinforceAnAllyAreListedByBothEmbassiesAndComeHomeOnRecall) {
    player.Login("veteran@varnholt.test", "varnholt");
    support::ChildClient ally({"--server", server.Url(), "--control"});
    ASSERT_THAT(ally.Send("login ally@varnholt.test varnholt"), HasSubstr("{\"ok\":true"));

    player.Tap("Embassy", "Reinforce");
    EXPECT_TRUE(Shown("Alliance Troop Reinforcement"));
    player.Tap("Reinforce ally");
    EXPECT_TRUE(Shown("Send Troops"));
    SlideTo(0, 0.3f);
    // The drag's effect is read from the manager before the send. The test asks only for more than
    // zero, as the exact count depends on the troops at hand.
    const std::int64_t chosen = alliance::EmbassyManagerDeux::instance->totalTroopsSelectedToSend;
    EXPECT_GT(chosen, 0);
    player.Tap("Send Troops");
    // The id is kept because the march changes its kind on the way: later steps look it up by kind
    // and compare it with this id.
    const std::string id = MarchOf(K::TroopDonationTimerForDonater);
    ASSERT_FALSE(id.empty()) << "the veteran's march out";
    EXPECT_EQ(Buttons(id), 2u) << "speed-up and recall";
    EXPECT_THAT(ally.Send("advance 1"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("tap Watchtower"), HasSubstr("{\"ok\":true")) << "the ally is warned";
    // One answer holds the whole screen, so both texts are checked against the same moment.
    const std::string warned = ally.Send("look");
    EXPECT_THAT(warned, HasSubstr("Marching")) << "a row of the watchtower";
    EXPECT_THAT(warned, HasSubstr("from veteran")) << "and the march coming";
    EXPECT_THAT(ally.Send("tap Back"), HasSubstr("{\"ok\":true"));

    // Two seconds past the time left, so the arrival is surely behind: with 30 seconds left the
    // clock moves 32.
    Advance(std::chrono::seconds(Left(id) + 2));
    EXPECT_TRUE(MarchOf(K::TroopDonationTimerForDonater).empty()) << "the troops stand at the ally's";
    player.Tap("Reinforcements");  // the embassy's panel, which the reinforcement was chosen from
    EXPECT_TRUE(Shown("ally"));
    EXPECT_TRUE(Shown("Recall"));
    EXPECT_THAT(ally.Send("tap Embassy"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("tap Reinforcements"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("tap Received"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(ally.Send("look"), HasSubstr("veteran")) << "the ally's embassy lists the veteran's troops";

    player.Tap("Recall");
    const std::string home = MarchOf(K::ReturnTroopDonationTimerForDonator);
    // MarchOf gives an empty string when no march is returning, and id is known not to be empty,
    // so this also fails if the recall started nothing.
    ASSERT_EQ(home, id) << "the same march, on its way home";
    // The time is asked for anew, since the way home has its own time left.
    Advance(std::chrono::seconds(Left(home) + 2));
    EXPECT_TRUE(MarchIds().empty()) << "the troops are home";
    EXPECT_THAT(ally.Send("stats"), HasSubstr("\"faults\":0"));
}

TEST_F(AllianceDonationJourney, OutsideAnAllianceTheEmbassysReinforceOpensNoMemberList) {
    player.Login("ally@varnholt.test", "varnholt");
    player.Tap("Alliance", "Leave Alliance", "Yes", "OK");
    // The premise of the test: while the player is still a member, a member list that opens would
    // say nothing about the case meant here.
    ASSERT_FALSE(alliance::AllianceManagerDeux::instance->ownAllianceUIData.inAlliance);
    player.TapTopBack();
    player.Tap("Embassy", "Reinforce");
    EXPECT_FALSE(Shown("Alliance Troop Reinforcement"));
}

TEST_F(AllianceDonationJourney, ResourcesReachTheVeteranAfterARestartAndTheCarriersWalkHome) {
    player.Login("ally@varnholt.test", "varnholt");
    support::ChildClient veteran({"--server", server.Url(), "--control"});
    ASSERT_THAT(veteran.Send("login veteran@varnholt.test varnholt"), HasSubstr("{\"ok\":true"));
    // Both stocks are read before the send, as the base for the exact sums at the end. These hold
    // only if nothing else changes the veteran's wood or food meanwhile.
    const std::int64_t wood = Stock("veteran", "wood");
    const std::int64_t food = Stock("veteran", "food");

    player.Tap("Marketplace", "Send Resources", "Send veteran");
    EXPECT_TRUE(Shown("Alliance Resource Help") || Shown("Send Resources"));
    EXPECT_TRUE(Shown("0/10000")) << "each row offers the marketplace's capacity";
    SlideTo(1, 1.0f);  // food, wood, stone, ore, silver
    SlideTo(0, 0.5f);
    // The rows stand in the order of the sliders: rows[0] is food, rows[1] is wood. rows refers to
    // the manager's live list, so the two amounts are copied out here, before the send and the
    // restart can change it.
    const auto& rows = alliance::MarketplaceManagerDeux::instance->resourceDonationScriptList;
    const std::int64_t sentWood = rows[1]->resourceSelected;
    const std::int64_t sentFood = rows[0]->resourceSelected;
    ASSERT_GT(sentWood, 0);
    ASSERT_GT(sentFood, 0);
    player.Tap("Send");
    const std::string id = MarchOf(K::ResourceDonationTimerForDonater);
    ASSERT_FALSE(id.empty());
    EXPECT_THAT(March(id)->uiData, HasSubstr("wood"));

    // Lets the march get under way, yet it must still be on the road at the restart, or there
    // would be nothing to restore.
    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_EQ(MarchOf(K::ResourceDonationTimerForDonater), id) << "the march is restored";
    Advance(std::chrono::seconds(Left(id) + 2));
    EXPECT_EQ(Stock("veteran", "wood"), wood + sentWood);
    EXPECT_EQ(Stock("veteran", "food"), food + sentFood);
    // The wait ends at most shortly after the arrival, so the return is still running. It has the
    // same id under another kind, and Left(id) below now means the way home.
    EXPECT_EQ(MarchOf(K::ReturnResourceDonationTimerForDonater), id) << "the carriers turn home";
    Advance(std::chrono::seconds(Left(id) + 2));
    EXPECT_TRUE(MarchIds().empty());
    EXPECT_THAT(veteran.Send("stats"), HasSubstr("\"faults\":0"));
}

}  // namespace

namespace {

class MemberCoordinatesJourney : public support::Journey {};

// Two quick taps: the first member's answer is written to that member, and only the second exchange goes on.
TEST_F(MemberCoordinatesJourney, EachAnswerGoesToTheMemberItWasAskedForAndOnlyTheLatestExchangeCompletes) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Embassy", "Reinforce");
    alliance::AllianceMembers& members = alliance::AllianceMembers::instance.Get();
    // Searches by user name, as the map is keyed by id. It hands back the reference the row itself
    // holds, so what an answer writes to that member can be read through it later; nullptr means
    // no such member.
    const auto rowOf = [&](const std::string& name) -> alliance::AllianceMembers::MemberRef {
        for (const auto& [id, row] : members.allianceMemberDic) {
            if (row->allianceMemberData->userdetail.username == name) return row->allianceMemberData;
        }
        return nullptr;
    };
    const auto ally = rowOf("ally");
    const auto osric = rowOf("Osric");
    ASSERT_NE(ally, nullptr);
    ASSERT_NE(osric, nullptr);
    // Called directly and with no Settle between, so the second request starts while the first is
    // still open. Settle then lets both answers come in.
    members.TroopReInforce(ally);
    members.TroopReInforce(osric);  // before the first answer is in
    player.Settle();
    // The ally's exchange was overtaken, but its answer must still be stored, and with the ally.
    // The two levels differ, 1 and 0, so swapped answers would show.
    EXPECT_EQ(ally->embassylevel, 1) << "the ally's own answer";
    EXPECT_GT(ally->member_x, 0);
    EXPECT_EQ(osric->embassylevel, 0) << "a member with no castle of a player has no embassy";
    EXPECT_EQ(members.currentlySelectedAllianceMemberData, osric);
    // The message tells whose answer decided: with the ally's level 1 the embassy check would have
    // passed, while Osric's 0 stops it.
    EXPECT_TRUE(Shown("Other player needs to have an embassy in order for you to send them troops"))
        << "the second exchange decided, with its own member's answer";
    EXPECT_FALSE(Shown("Send Troops")) << "the first one's completion did not open the screen";
}

}  // namespace

namespace {

class MarketplaceJourney : public support::Journey {};

// A marketplace still being built has no level, so no capacity to offer: the player is told, and no screen opens.
TEST_F(MarketplaceJourney, AMarketplaceStillBeingBuiltSendsNothing) {
    player.Login("rival@varnholt.test", "varnholt");
    player.Tap("urban_12", "Marketplace", "Build");
    // Opens the member list through the manager instead of by taps; Settle lets it fill before a
    // member is chosen.
    alliance::AllianceManagerDeux::instance->ResourceHelpRefreshButton();
    player.Settle();
    player.Tap("Send Korvin");
    EXPECT_TRUE(Shown("You need build Market-Place before sending resources"));
    // The message is closed first, so the next check looks at the screen that remains after it.
    player.Tap("OK");
    EXPECT_FALSE(Shown("Travel time")) << "the resource screen stays closed";
}

}  // namespace
