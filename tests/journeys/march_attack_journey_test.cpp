// The veteran attacks the rival with the army and the hero, as the set-out screen sends it: the march sets out with
// its speed-up and recall, the hero leaves, a restart on each way brings the march back with its time left, the
// rival's castle falls and the army marches home with its speed-up, and the homecoming ends it. A refused attack
// starts nothing and costs nothing. An item speeds the march up or calls it home from where it stands; a refused
// recall, or one whose stage ended while the item screen was open, costs nothing.
#include <gmock/gmock.h>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "engine/json/json_io.h"
#include "journeys/march_journey.h"
#include "marches/march_requests/march_requests.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "world/map_input/kingdom_info.h"

namespace {

using EnumData::MarchTimerTypes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// These ids serve both as keys into the client's shop rows and as the "shop_id" expected in the
// request bodies. The tests count on the veteran starting with two of the first and one of the
// second.
constexpr std::string_view kSwiftMarch = "shop_swift_march";
constexpr std::string_view kRecallHorn = "shop_recall_horn";

// An attack here goes through the same steps: Body fetches the troops, Aim names the target,
// AttackingEnemy sends the request, and Settle waits for the answer before any march is read.
class MarchAttackJourney : public march_journey::MarchJourney {
protected:
    // What the set-out screen would send for this share of the veteran's army.
    marches::RootAttack Body(double share, bool hero) {
        // The server works out the troop counts from its own state, so each call reflects the army
        // as it stands now, and troops that are away change the result.
        const std::string json = server.Control()
                                     .Get("/control/marches/army?user=veteran&to=rival&share=" + std::to_string(share) +
                                          "&hero=" + (hero ? "1" : "0"))
                                     .body;
        marches::RootAttack body;
        // A body that cannot be read fails the test and prints the answer, but the function still
        // returns, so callers that depend on its content check it themselves.
        EXPECT_TRUE(engine::ReadJson(json, body)) << json;
        return body;
    }
    // Sets the target in the client's shared state, where it stays until it is set again; that is
    // why the second attack of the refusal test needs no new call.
    static void Aim(const marches::RootAttack& body) {
        world::KingdomInfo& info = *world::KingdomInfo::instance;
        info.recentEnemyUserID = body.other_user_id;
        info.recentEnemyUserName = "rival";
    }
    // How many units of an item the client shows the player owning.
    static std::int32_t Owned(std::string_view shopId) {
        // Gives 0 both for an item with no row and for one that is used up, so a test asserts the
        // starting amount, or the amount left after a refusal, to tell them apart.
        const auto& rows = progression::ShopManagerDeux::instance->itemDataDic;
        const auto found = rows.find(std::string(shopId));
        const progression::ShopItemScript* row = found != rows.end() ? found->second.TryGet() : nullptr;
        return row != nullptr ? row->itemDataUnit.purchasedQuantity : 0;
    }
    // The troops a half of the army at home would send, summed: it comes back to its first value when all are home.
    std::int32_t HalfAtHome() {
        // Only good for comparing with an earlier value of the same call: it is a sum of halves,
        // not the size of the army.
        std::int32_t sum = 0;
        for (const auto& row : Body(0.5, false).attackresources) sum += row.troops_count;
        return sum;
    }
    // Sends a share of the army at the rival, and answers the march's id.
    std::string Send(double share = 0.5, bool hero = false) {
        const marches::RootAttack body = Body(share, hero);
        Aim(body);
        marches::MarchRequests::AttackingEnemy(body);
        player.Settle();
        const std::vector<std::string> ids = MarchIds();
        // Expects no other march to be under way. On failure an empty id is returned rather than
        // reading front() of an empty list, so callers assert that the id is not empty.
        EXPECT_EQ(ids.size(), 1u);
        return ids.empty() ? std::string() : ids.front();
    }
    // Also false when no hero is selected, so a test that expects the hero to leave must first
    // assert that he was available.
    static bool HeroAvailable() {
        const army::Hero* hero = army::HeroManager::instance->selectedHero.TryGet();
        return hero != nullptr && hero->isAvailable;
    }
};

TEST_F(MarchAttackJourney, TheArmyAndTheHeroTakeTheRivalsCastleAndComeHomeAcrossRestarts) {
    player.Login("veteran@varnholt.test", "varnholt");
    // Nearly the whole army goes, with the hero, because this test needs the castle to fall; 0.98
    // of it puts 392 troops in one row of the request.
    const marches::RootAttack body = Body(0.98, true);
    ASSERT_FALSE(body.user_hero_id.empty());
    ASSERT_EQ(body.attackresources.size(), 4u);
    ASSERT_TRUE(HeroAvailable());
    Aim(body);
    marches::MarchRequests::AttackingEnemy(body);
    player.Settle();
    EXPECT_THAT(LastBody("/api/auth/scheduleforattacktonotheruser"), ::testing::HasSubstr("\"troops_count\":392"));

    const std::vector<std::string> ids = MarchIds();
    ASSERT_EQ(ids.size(), 1u);
    // The id is the test's own copy and stays valid across restarts. March(id) is looked up afresh
    // each time, since a restart replaces the client that holds the marches.
    const std::string& id = ids.front();
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForAttacker);
    EXPECT_EQ(March(id)->uiData, "Attacking rival");
    EXPECT_EQ(March(id)->user_hero_stats_key_arr, std::vector<std::string>{body.hero_stat_key});
    EXPECT_EQ(Buttons(id), 2u);
    EXPECT_FALSE(HeroAvailable()) << "the hero went along";
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    const std::int64_t way = March(id)->timeDuration;

    Advance(std::chrono::seconds(5));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForAttacker);
    // The restart itself must cost no game time: 5 seconds have passed, so exactly way - 5 are
    // left.
    EXPECT_EQ(Left(id), way - 5);
    EXPECT_EQ(Buttons(id), 2u);

    // 5 seconds and way - 5 make up the full way, so the clock stops at the moment of arrival. The
    // march keeps its id and changes its type.
    Advance(std::chrono::seconds(way - 5));
    ASSERT_NE(March(id), nullptr) << "the way home";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
    EXPECT_EQ(March(id)->uiData, "Returning attack from rival");
    // On the way home the "defender" coordinates hold the destination, which is the veteran's own
    // cell.
    EXPECT_EQ(March(id)->defenderCoordinates, OwnCell());
    EXPECT_EQ(March(id)->user_hero_stats_key_arr.size(), 2u) << "the rival's hero comes along as a captive";
    EXPECT_EQ(Buttons(id), 1u);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    player.Tap("OK");  // the capture's word

    Advance(std::chrono::seconds(6));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
    // The way back takes as long as the way out, so the same duration serves for both.
    EXPECT_EQ(Left(id), way - 6);

    // Only way - 6 seconds are left, so this runs 6 seconds past the homecoming.
    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
    player.Settle();
    EXPECT_TRUE(HeroAvailable()) << "the hero is home again";
}

TEST_F(MarchAttackJourney, ARefusedAttackStartsNothingAndAHeroLeftAtHomeStaysAvailable) {
    player.Login("veteran@varnholt.test", "varnholt");
    marches::RootAttack body = Body(0.5, false);
    Aim(body);
    // Changes one row of an otherwise valid body, so the number of troops is the only reason for
    // the refusal.
    body.attackresources.front().troops_count = 1000000;
    marches::MarchRequests::AttackingEnemy(body);
    player.Settle();
    EXPECT_TRUE(Shown("You do not have that many troops."));
    player.Tap("Ok");
    EXPECT_TRUE(MarchIds().empty());
    EXPECT_TRUE(Lines().empty());

    // Uses a freshly fetched body, as the first one still carries the impossible count.
    marches::MarchRequests::AttackingEnemy(Body(0.5, false));
    player.Settle();
    EXPECT_EQ(MarchIds().size(), 1u);
    EXPECT_TRUE(HeroAvailable()) << "the hero stayed at home";
}

TEST_F(MarchAttackJourney, AnItemSpeedsTheAttackUpAndAnotherCallsItHomeWithEveryTroop) {
    player.Login("veteran@varnholt.test", "varnholt");
    // Taken before the troops leave, as the value to which the sum must return at the end.
    const std::int32_t half = HalfAtHome();
    const std::string id = Send();
    ASSERT_FALSE(id.empty());
    const std::int64_t way = March(id)->timeDuration;
    Advance(std::chrono::seconds(4));
    ASSERT_EQ(Owned(kSwiftMarch), 2);

    // Option 0 is the speed-up and option 1 the recall; the way home keeps only option 0.
    TapMarchOption(id, 0);
    player.Tap("Use Swift March");
    const std::string speedUp = LastBody("/api/auth/speedupattackmarchtime");
    // The closing quote is part of the match, so a longer id that merely begins with this one does
    // not pass.
    EXPECT_THAT(speedUp, HasSubstr(R"("timer_id":")" + id + '"'));
    EXPECT_THAT(speedUp, HasSubstr(R"("shop_id":"shop_swift_march")"));
    EXPECT_EQ(Owned(kSwiftMarch), 1) << "one item less";
    // The item takes a quarter of the time left, not of the whole way. With a way of 58 seconds,
    // 54 are left after 4; a quarter is 13.5, rounded to 14, which leaves 40.
    const std::int64_t left = (way - 4) - std::llround((way - 4) * 0.25);
    EXPECT_EQ(Left(id), left);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForAttacker);
    EXPECT_EQ(March(id)->uiData, "Attacking rival");
    EXPECT_EQ(Buttons(id), 2u) << "a going attack keeps both buttons";
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));

    Advance(std::chrono::seconds(2));
    // Copied before the recall, because the recall rewrites both ends of the march: this start
    // becomes the destination, and the turning point becomes the new start.
    const glm::ivec2 start = March(id)->attackerCoordinates;
    TapMarchOption(id, 1);
    player.Tap("Use Recall Horn");
    const std::string recall = LastBody("/api/auth/recallfrommarching");
    EXPECT_THAT(recall, HasSubstr(R"("type":"SoloAttack")"));
    EXPECT_THAT(recall, HasSubstr(R"("shop_id":"shop_recall_horn")"));
    EXPECT_EQ(Owned(kRecallHorn), 0);
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
    EXPECT_EQ(March(id)->defenderCoordinates, start) << "the way home ends where the march started";
    EXPECT_NE(March(id)->attackerCoordinates, start) << "it turns where it stands";
    EXPECT_EQ(Buttons(id), 1u);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    const glm::ivec2 turned = March(id)->attackerCoordinates;
    const std::int64_t back = Left(id);
    // The next step plays 2 seconds and restarts; with no more than that left, the march would be
    // over and there would be nothing to restore.
    ASSERT_GT(back, 2);

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "the recalled march is restored";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
    EXPECT_EQ(March(id)->attackerCoordinates, turned) << "from where it turned";
    EXPECT_EQ(March(id)->defenderCoordinates, start);
    EXPECT_EQ(Left(id), back - 2);

    Advance(std::chrono::seconds(back));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(HalfAtHome(), half) << "every troop is home";
}

TEST_F(MarchAttackJourney, ARefusedRecallCostsNothingAndTheSecondTryTurnsTheMarch) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string id = Send();
    ASSERT_FALSE(id.empty());
    Advance(std::chrono::seconds(3));
    // The fault meets one request only: the second recall below goes through without it being
    // cleared.
    server.Control().Post(
        "/control/fault",
        R"({"path":"/api/auth/recallfrommarching","mode":"fail","message":"The horn is not heard."})");
    TapMarchOption(id, 1);
    player.Tap("Use Recall Horn");
    EXPECT_TRUE(Shown("The horn is not heard."));
    player.Tap("Ok");
    EXPECT_EQ(Owned(kRecallHorn), 1) << "a refusal costs nothing";
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForAttacker);
    // Both buttons must still be there, as the second try starts from the same one.
    EXPECT_EQ(Buttons(id), 2u);

    TapMarchOption(id, 1);
    player.Tap("Use Recall Horn");
    EXPECT_THAT(LastBody("/api/auth/recallfrommarching"), HasSubstr(R"("type":"SoloAttack")"));
    EXPECT_EQ(Owned(kRecallHorn), 0);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
}

TEST_F(MarchAttackJourney, AnItemChosenAfterItsStageEndedIsNeitherSentNorSpent) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string id = Send(0.98, true);  // wins, and comes home
    ASSERT_FALSE(id.empty());
    const std::int64_t way = March(id)->timeDuration;
    // Opens the item screen while the attack is still on its way and leaves it open; the battle
    // then ends behind it, so the choice made later is for a stage that has passed.
    TapMarchOption(id, 1);
    Advance(std::chrono::seconds(way));
    ASSERT_NE(March(id), nullptr);
    ASSERT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker) << "the battle is over";
    player.Tap("OK");  // the rival's hero is taken captive
    player.Tap("Use Recall Horn");
    // An empty body means that no such request was sent, so the client itself dropped the choice.
    // The unchanged count below shows that the item was not spent either.
    EXPECT_EQ(LastBody("/api/auth/recallfrommarching"), "");
    EXPECT_EQ(Owned(kRecallHorn), 1);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);

    // The same for a speed-up chosen for the way home after the army is home.
    TapMarchOption(id, 0);
    // One second past the time left, so the march is surely gone while its item screen is still
    // open.
    Advance(std::chrono::seconds(Left(id) + 1));
    ASSERT_EQ(March(id), nullptr);
    player.Tap("Use Swift March");
    EXPECT_EQ(LastBody("/api/auth/speedupattackmarchtime"), "");
    EXPECT_EQ(Owned(kSwiftMarch), 2);
}

}  // namespace
