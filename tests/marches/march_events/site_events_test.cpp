// The pushes of monster hunts, gathering marches, encampments and donations: each ends its stage's timer and
// starts the next under the same id, with the kind's label, direction and buttons; an event for someone else, or
// twice, leaves nothing behind.
#include <gtest/gtest.h>

#include "engine/json/json_io.h"
#include "marches/march_events/donation_events.h"
#include "marches/march_events/encampment_events.h"
#include "marches/march_events/monster_events.h"
#include "marches/march_events/site_hooks.h"
#include "marches/march_events/tile_events.h"
#include "marches/march_fixture.h"
#include "marches/march_requests/site_reply_records.h"
#include "marches/march_timers/march_stage.h"

namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using marches_test::MarchTest;

// Sends the pushes of hunts, tiles, encampments and donations to their handlers and checks which
// march, if any, then stands under the same id. A test often puts a march under way with Running()
// first, so that the push has something to end. Labels, buttons, lines, warnings and popups are
// then read from the fixture, while the site hooks, shared between tests, are emptied around each
// one.
class SiteEventsTest : public MarchTest {
protected:
    void SetUp() override {
        MarchTest::SetUp();
        // The hooks sit behind a shared accessor and outlast the fixture, so one set earlier could
        // still be called here.
        marches::SiteHooks::Get() = {};
    }
    // For the stages that fetch the hero again: without a hero manager there is nothing to fetch.
    void NoHeroToFetch() {
        // Not for a test that looks at the hero on the marker: the won hunt keeps the manager
        // because it expects its hunter there.
        engine::Destroy(*heroes);
        heroes = nullptr;
        Frame();
    }
    void TearDown() override {
        // A test's hook may capture its locals by reference, as the report counter does, so it has
        // to go before another test can call it.
        marches::SiteHooks::Get() = {};
        MarchTest::TearDown();
    }
    // A march of the player already under way under the id.
    void Running(const std::string& id, MarchTimerTypes kind) {
        // The total of 60 matches none of the times in the pushes, so a timer left over from here
        // cannot pass for a new stage. The family is Attack whatever the kind.
        marches::MarchStage stage;
        stage.from = {100, 200};
        stage.to = {120, 210};
        stage.total = 60;
        stage.id = id;
        stage.kind = kind;
        stage.family = MarchMasterTypes::Attack;
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_NE(marches::StartStage(stage, marches::MarchButtons::SR), nullptr);
    }
    std::size_t Buttons(const std::string& id) const {
        // Dereferences the march unchecked, so call it only after asserting that the march exists.
        return March(id)->timerToDestroy->GetComponent<core::TimerScript>()->buttons.size();
    }
    static void Tile(const std::string& type, const std::string& extra = "") {
        marches::ResourceTileScheduleAutoResponseData tile;
        // The tile handler takes a filled record, not JSON text, so the text is read here first.
        // The extra part goes in before the closing brace and must begin with a comma. The times
        // of 30 and 90 differ so that a stage shows which one it used.
        ASSERT_TRUE(engine::ReadJson(
            R"({"timer_id":"t1","type":")" + type +
                R"(","user_resourcetile_id":"Stone Lv 2","kingdom_view_id":"el_tile","resource_tile_name":"stone",)"
                R"("total_time":30,"gathering_time":90,"tile_x":120,"tile_y":210,"attacker_hero_stat_key":"hero_aldric",)"
                R"("message":"Taken")" +
                extra + "}",
            tile));
        marches::ResourceTileTimerMaster(tile);
    }
};

TEST_F(SiteEventsTest, AWonHuntMarchesHomeWithItsHunterAndTheExperienceWon) {
    Running("m1", MarchTimerTypes::towardsMonster);
    marches::MonsterEvents::MonsterAttackResponses(
        R"({"timer_id":"m1","type":"MonsterAttackCompleted","monster_name":"Titan","total_time":45,"win_or_not":1,)"
        R"("x_axis":120,"y_axis":210,"xp":250,"attacker_hero_stat_key":"hero_aldric"})");
    const core::KingdomViewTimerDataUnit* home = March("m1");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->marchType, MarchTimerTypes::returningFromMonster);
    EXPECT_EQ(home->uiData, "Returning from Titan");
    EXPECT_EQ(home->attackerCoordinates, glm::ivec2(120, 210));
    // The push gives only the monster's place, which becomes the start; the end is the player's
    // castle.
    EXPECT_EQ(home->defenderCoordinates, glm::ivec2(100, 200)) << "the own castle";
    EXPECT_TRUE(home->user_hero_stats_key_arr.empty()) << "no hero keys, yet the marker shows the hunter";
    EXPECT_NE(Marker(*home)->attacker_hero.TryGet(), nullptr);
    EXPECT_FALSE(Marker(*home)->prison->ActiveSelf());
    EXPECT_EQ(Buttons("m1"), 1u);
    // The popup is built from the push's xp of 250, as this push brings no message.
    EXPECT_EQ(shown, std::vector<std::string>{"Congratulation! You earned: 250 XP"});
    EXPECT_EQ(LinesShown(), 1u);

    // The same victory again: the way home runs on, with no second popup.
    marches::MonsterEvents::MonsterAttackResponses(
        R"({"timer_id":"m1","type":"MonsterAttackCompleted","monster_name":"Titan","total_time":45,"win_or_not":1,)"
        R"("x_axis":120,"y_axis":210,"xp":250})");
    // The same pointer as before: the repeat neither ended the way home nor put a new march in its
    // place.
    EXPECT_EQ(March("m1"), home);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(LinesShown(), 1u);

    marches::MonsterEvents::MonsterAttackResponses(
        R"({"timer_id":"m1","type":"MonsterAttackTroopReturned","message":"Back from Titan"})");
    EXPECT_EQ(March("m1"), nullptr);
    // The victory popup is still in the list, so only the last entry is compared.
    EXPECT_EQ(shown.back(), "Back from Titan");
}

TEST_F(SiteEventsTest, ALostHuntEndsWithTheServersWordsAndNoWayHome) {
    Running("m1", MarchTimerTypes::towardsMonster);
    // With win_or_not at 0 the march towards the monster ends and nothing takes its place.
    marches::MonsterEvents::MonsterAttackResponses(
        R"({"timer_id":"m1","type":"MonsterAttackCompleted","win_or_not":0,"message":"Defeated by Titan"})");
    EXPECT_EQ(March("m1"), nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Defeated by Titan"});
    // Text that cannot be read must be dropped quietly, leaving no march line behind.
    marches::MonsterEvents::MonsterAttackResponses("not json");
    EXPECT_EQ(LinesShown(), 0u);
}

TEST_F(SiteEventsTest, AGatheringMarchGoesThroughItsStagesUnderOneId) {
    int reports = 0;
    // Counts over all the stages below; the final count of 1 shows that only one of the pushes
    // opened the report.
    marches::SiteHooks::Get().OpenGatheringResourcesReport = [&] { ++reports; };
    NoHeroToFetch();
    Running("t1", MarchTimerTypes::ResourceTileSendTroops);
    // Arrival only ends the march out. The id stays free until the push that starts the gathering.
    Tile("ResourceTileTroopReached");
    EXPECT_EQ(March("t1"), nullptr);

    Tile("GatheringResourceTileStart");
    ASSERT_NE(March("t1"), nullptr);
    EXPECT_EQ(March("t1")->marchType, MarchTimerTypes::ResourceTileCapturing);
    EXPECT_EQ(March("t1")->uiData, "Gathering tile Stone Lv 2");
    // Taken from gathering_time; the push's total_time is 30.
    EXPECT_EQ(March("t1")->timeDuration, 90) << "the gathering's own time";
    EXPECT_EQ(LinesShown(), 0u) << "gathering draws no line";
    EXPECT_EQ(Buttons("t1"), 1u) << "only the withdrawal";

    Tile("GatheredResourceTile");
    ASSERT_NE(March("t1"), nullptr);
    EXPECT_EQ(March("t1")->marchType, MarchTimerTypes::ResourceTileReturning);
    // The way home is named by resource_tile_name, while the gathering above was named by
    // user_resourcetile_id.
    EXPECT_EQ(March("t1")->uiData, "Returning from stone");
    EXPECT_EQ(March("t1")->attackerCoordinates, glm::ivec2(120, 210));
    EXPECT_EQ(March("t1")->user_hero_stats_key_arr, std::vector<std::string>{"hero_aldric"});
    EXPECT_EQ(Buttons("t1"), 1u);
    EXPECT_EQ(LinesShown(), 1u);

    Tile("ResourceTileTroopReturned");
    EXPECT_EQ(March("t1"), nullptr);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(LinesShown(), 0u);
}

TEST_F(SiteEventsTest, TheOtherTileWordsStopLoseOrSendTheTroopsHomeBare) {
    Running("t1", MarchTimerTypes::ResourceTileCapturing);
    Tile("GatheringResourceTileStopped");
    EXPECT_EQ(March("t1"), nullptr);
    // The push carries the message Taken here as well, so the empty list shows that a stop keeps
    // it to itself.
    EXPECT_TRUE(shown.empty());

    // Nothing runs under t1 now, yet the loss is still told, this time in the push's own words.
    Tile("ResourceTileLost");
    EXPECT_EQ(shown, std::vector<std::string>{"Taken"});
    EXPECT_EQ(March("t1"), nullptr);

    // A word no rule names brings the troops home, named by the tile, without hero or button.
    Tile("SomethingElse");
    ASSERT_NE(March("t1"), nullptr);
    EXPECT_EQ(March("t1")->marchType, MarchTimerTypes::ResourceTileReturning);
    EXPECT_EQ(March("t1")->uiData, "Returning from Stone Lv 2");
    // The push does bring hero_aldric; this fallback leaves it out, unlike the
    // GatheredResourceTile stage.
    EXPECT_TRUE(March("t1")->user_hero_stats_key_arr.empty());
    EXPECT_EQ(Buttons("t1"), 0u);
}

TEST_F(SiteEventsTest, AnEncampmentStageEndsItsTimerAndALossIsToldOnce) {
    NoHeroToFetch();
    Running("e1", MarchTimerTypes::EncampmentCaptureType);
    marches::EncampmentEvents::EncampmentTroops(R"({"timer_id":"e1","type":"EncampmentByYou"})");
    EXPECT_EQ(March("e1"), nullptr) << "a held encampment runs no timer";
    EXPECT_TRUE(shown.empty());
    // The march ended with the push before, so the loss is told without a timer to end. Its text
    // is the handler's own, since the push has no message.
    marches::EncampmentEvents::EncampmentTroops(R"({"timer_id":"e1","type":"LostEncampmentAttack"})");
    EXPECT_EQ(shown, std::vector<std::string>{"Encampment Lost"});
}

TEST_F(SiteEventsTest, ResourcesComingAreWarnedOnceAndTurnHomeOnArrival) {
    // The player is u_me, and the ids passed in decide whether he sends, receives or is not
    // concerned. Wood is sent as 0 to show that an amount of nothing stays out of the label.
    const auto push = [](const std::string& type, const std::string& sender, const std::string& receiver) {
        marches::DonationEvents::ResourceDonationTimerMaster(
            R"({"timer_id":"d1","type":")" + type + R"(","sender_id":")" + sender + R"(","receiver_id":")" + receiver +
            R"(","sender_username":"Maren","receiver_username":"veteran","sender_x":90,"sender_y":190,)"
            R"("receiver_x":100,"receiver_y":200,"total_time":40,"alliance_tag":"OAK","alliance_name":"Oaks",)"
            R"("dataresourceobj":{"stone":300,"food":50,"wood":0}})");
    };
    push("ResourceDonationJustStarted", "u_maren", "u_me");
    // A repeat under the same id must add neither a second line nor a second warning, which the
    // counts below check.
    push("ResourceDonationJustStarted", "u_maren", "u_me");
    ASSERT_NE(March("d1"), nullptr);
    EXPECT_EQ(March("d1")->marchType, MarchTimerTypes::ResourceDonationTimerForAcceptor);
    // Built from the amounts above zero: 300 stone and 50 food are named, wood at 0 is not.
    EXPECT_EQ(March("d1")->uiData, "Getting 300 stone, 50 food from Maren");
    EXPECT_EQ(March("d1")->masterMarchType, MarchMasterTypes::ResourceDonation);
    EXPECT_EQ(LinesShown(), 1u);
    ASSERT_EQ(tower->watchTowerDataHolder.size(), 1u);
    EXPECT_EQ(tower->watchTowerDataHolder.at("d1").marchPurpose, "DonatingResources");
    // The warning points at the sender's place, where the carriers set out.
    EXPECT_EQ(tower->watchTowerDataHolder.at("d1").userCoordinates, "X: 90, Y: 190");

    push("reachedsuccessfully", "u_maren", "u_me");
    ASSERT_NE(March("d1"), nullptr);
    // The arrival swaps the stage under d1 and takes the warning away in the same push.
    EXPECT_EQ(March("d1")->marchType, MarchTimerTypes::ReturnResourceDonationTimerForAcceptor);
    EXPECT_EQ(March("d1")->attackerCoordinates, glm::ivec2(100, 200)) << "the carriers walk home";
    EXPECT_FALSE(tower->HasWarning("d1"));

    push("returnsuccessfully", "u_maren", "u_me");
    EXPECT_EQ(March("d1"), nullptr);
    // Meant for two others: the timer goes, nothing is built.
    Running("d2", MarchTimerTypes::ResourceDonationTimerForAcceptor);
    marches::DonationEvents::ResourceDonationTimerMaster(
        R"({"timer_id":"d2","type":"reachedsuccessfully","sender_id":"u_a","receiver_id":"u_b"})");
    EXPECT_EQ(March("d2"), nullptr);
    EXPECT_EQ(LinesShown(), 0u);
}

TEST_F(SiteEventsTest, TroopsHeldComeBackOnlyToThePartyThatDidNotStartTheReturn) {
    // The player is the receiver throughout, the one who holds the troops. The second argument
    // matters for the start of a return, where it tells which side asked for it.
    const auto push = [](const std::string& type, const std::string& how = "") {
        marches::DonationEvents::TroopDonationTimerMaster(
            R"({"timer_id":"r1","type":")" + type + R"(","recall_or_take_back_type":")" + how +
            R"(","sender_id":"u_maren","receiver_id":"u_me","sender_username":"Maren","receiver_username":"veteran",)"
            R"("sender_x":90,"sender_y":190,"receiver_x":100,"receiver_y":200,"total_time":40,)"
            R"("donated_troop":[{"troop_statistics_id":"unknown","troop_count":20}]})");
    };
    push("TroopDonationJustStarted");
    ASSERT_NE(March("r1"), nullptr);
    // The double space marks where the troop's name would stand; the count of 20 still follows it.
    EXPECT_EQ(March("r1")->uiData, "Getting  X20 from Maren") << "a kind the catalogue lacks has no name";
    EXPECT_EQ(tower->watchTowerDataHolder.at("r1").marchPurpose, "DonatingTroops");
    // The troops stay with the player now, so the march and its warning go and no way home begins.
    push("TroopDonationCompleted");
    EXPECT_EQ(March("r1"), nullptr);
    EXPECT_FALSE(tower->HasWarning("r1"));

    // Nothing runs under r1 at this point, so finding no march proves that this push started none.
    push("TroopsReturnStarted", "sendback");
    EXPECT_EQ(March("r1"), nullptr) << "the holder sent them back: its own request made its timer";
    // Here the sender asked for the troops, so the push is what gives the player's side its timer.
    push("TroopsReturnStarted", "takeback");
    ASSERT_NE(March("r1"), nullptr);
    EXPECT_EQ(March("r1")->marchType, MarchTimerTypes::ReturnTroopDonationTimerForAcceptor);
    EXPECT_EQ(March("r1")->uiData, "Sending Back  X20 to Maren");
    push("TroopsReturnedBackFromEnforcement");
    EXPECT_EQ(March("r1"), nullptr);
}

}  // namespace
