// A march's speed-up and recall on the client's side: every kind with a speed-up reaches its own endpoint, every
// recallable kind turns into its way home under its word, a turned march runs from the marker's cell (or the sent
// one) back to its start, and the other party's pushes rebuild, turn or end its march without buttons.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <tuple>

#include "marches/march_fixture.h"
#include "marches/march_timers/march_rebuild.h"
#include "marches/speed_up/march_speed_up_manager.h"
#include "marches/speed_up/recall_words.h"
#include "marches/speed_up/speed_up_events.h"
#include "marches/speed_up/speed_up_paths.h"

namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using K = EnumData::MarchTimerTypes;
using F = EnumData::MarchMasterTypes;
using marches_test::MarchTest;

// Adds short readers for a march's buttons, its running timer and the tower's warnings to the
// march fixture. Marches are found by id, and a rebuilt march keeps its id, so the same call reads
// it before and after a turn.
class SpeedUpTest : public MarchTest {
protected:
    // Goes straight through the march and its timer object, so the march must still be running;
    // where it may have ended, check `March(id)` for null first.
    std::size_t Buttons(const std::string& id) const {
        return March(id)->timerToDestroy->GetComponent<core::TimerScript>()->buttons.size();
    }
    std::shared_ptr<core::KingdomViewTimerDataUnit> Running(const std::string& id) const {
        // Null when no such timer runs or it is of another class. The shared pointer keeps the
        // timer alive for the length of a call, even if that call takes it off the list.
        return std::dynamic_pointer_cast<core::KingdomViewTimerDataUnit>(timers->Find(id));
    }
    void Warn(const std::string& id) {
        marches::WatchTowerDataHolder holder;
        holder.id = id;
        tower->AddNotificationInWatchTower(holder);
    }
};

TEST_F(SpeedUpTest, EveryKindWithASpeedUpReachesItsOwnEndpoint) {
    // Within a family of marches, going out and coming home lead to the same endpoint, so the kind
    // handed to the hook is what tells the stages apart.
    const std::vector<std::tuple<K, F, std::string_view>> cases = {
        {K::ScoutingTimerForAttacker, F::Scout, "api/auth/speedupscoutmarchtime"},
        {K::ReturnScoutingTimerForAttacker, F::Scout, "api/auth/speedupscoutmarchtime"},
        {K::ReturnAttackTimerForAttacker, F::Attack, "api/auth/speedupattackmarchtime"},
        {K::AttackTimerForAttacker, F::Attack, "api/auth/speedupattackmarchtime"},
        {K::EncampmentCaptureType, F::Attack, "api/auth/speedupencampmenttime"},
        {K::ReturnTroopsFromEncampment, F::Attack, "api/auth/speedupencampmenttime"},
        {K::ResourceTileSendTroops, F::Attack, "api/auth/speedupgrapresourcemarchtime"},
        {K::ResourceTileCapturing, F::Attack, "api/auth/speedupgrapresourcemarchtime"},
        {K::ResourceTileReturning, F::Attack, "api/auth/speedupgrapresourcemarchtime"},
        {K::ResourceDonationTimerForDonater, F::ResourceDonation, "api/auth/speedupresourcedonationtime"},
        {K::ReturnResourceDonationTimerForDonater, F::ResourceDonation, "api/auth/speedupresourcedonationtime"},
        {K::TroopDonationTimerForDonater, F::TroopDonation, "api/auth/speeduptroopdonationtime"},
        {K::ReturnTroopDonationTimerForDonator, F::TroopDonation, "api/auth/speeduptroopdonationtime"},
        {K::RallyMembersReturning, F::Attack, "api/auth/speeduprallyjoinmarchtime"},
        {K::JoinRally, F::Attack, "api/auth/speeduprallyjoinmarchtime"},
        {K::heroReturning, F::hero, "api/auth/speeduppardonmarchtimer"},
        {K::towardsMonster, F::Attack, "api/auth/speedupmonsterattacktime"},
        {K::returningFromMonster, F::Attack, "api/auth/speedupmonsterattacktime"},
    };
    std::string reached;
    K pressedKind{};
    // The hook gets a path, not an address, so the address is looked up in the route table. A path
    // without a route shows up as `none` instead of being read through a null pointer.
    marches::MarchHooks::Get().speedUp = [&](marches::SpeedUpPath path, K kind, const core::SpeedUpData&) {
        const marches::SpeedUpRoute* route = marches::RouteOf(path);
        reached = route != nullptr ? std::string(route->api) : "none";
        pressedKind = kind;
    };
    int i = 0;
    for (const auto& [kind, family, api] : cases) {
        const std::string id = "m" + std::to_string(i++);
        auto timer = Make(kind, family, id);
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->onUseSeedUp) << engine::NameOf(kind);
        // Neighbouring rows expect the same endpoint, so without this reset a button that did
        // nothing would pass on the value of the row before.
        reached.clear();
        timer->onUseSeedUp({});
        EXPECT_EQ(reached, api) << engine::NameOf(kind);
        EXPECT_EQ(pressedKind, kind) << "the hook names the stage it was pressed on";
    }
    // None of the kinds above leads to the rally's own attack path, so its route is checked
    // directly in the table.
    EXPECT_EQ(marches::RouteOf(marches::SpeedUpPath::rallyMarchSpeedUp)->api, "api/auth/speeduprallyattackmarchtime");
    EXPECT_EQ(marches::RouteOf(marches::SpeedUpPath::None), nullptr);
    EXPECT_TRUE(marches::RouteOf(marches::SpeedUpPath::attackMarchSpeedUp)->sound) << "the attack's alone";
    EXPECT_FALSE(marches::RouteOf(marches::SpeedUpPath::scoutMarchSpeedUp)->sound);
}

TEST_F(SpeedUpTest, EachRecallableKindTurnsIntoItsWayHomeUnderItsWord) {
    // The words are compared to the letter, uneven capitals included: `SoloAttack`, but
    // `troopdonation`.
    const std::vector<std::tuple<K, K, std::string_view>> cases = {
        {K::ScoutingTimerForAttacker, K::ReturnScoutingTimerForAttacker, "Scouting"},
        {K::AttackTimerForAttacker, K::ReturnAttackTimerForAttacker, "SoloAttack"},
        {K::ResourceTileSendTroops, K::ResourceTileReturning, "GrapResource"},
        {K::EncampmentCaptureType, K::ReturnTroopsFromEncampment, "Encampment"},
        {K::towardsMonster, K::returningFromMonster, "MonsterAttack"},
        {K::TroopDonationTimerForDonater, K::ReturnTroopDonationTimerForDonator, "troopdonation"},
        {K::ResourceDonationTimerForDonater, K::ReturnResourceDonationTimerForDonater, "resourcedonation"},
        {K::JoinRally, K::RallyMembersReturning, "RallyJoin"},
    };
    for (const auto& [going, returning, word] : cases) {
        const marches::RecallTurn* turn = marches::RecallTurnOf(going);
        ASSERT_NE(turn, nullptr) << engine::NameOf(going);
        EXPECT_EQ(turn->returning, returning);
        EXPECT_EQ(turn->type, word);
    }
    // Another player's march, one already on its way home and a gathering have no turn in this
    // table. Null is a normal answer here, so it has to be checked before use.
    for (const K other : {K::AttackTimerForDefender, K::ReturnAttackTimerForAttacker, K::ResourceTileCapturing}) {
        EXPECT_EQ(marches::RecallTurnOf(other), nullptr) << engine::NameOf(other);
    }
}

TEST_F(SpeedUpTest, ATurnedMarchRunsFromTheMarkersCellOrTheSentOneBackToItsStart) {
    timers->AddTimerMaster(Make(K::ReturnAttackTimerForAttacker, F::Attack, "a", {3, 4}, {50, 60}, 100, 20,
                                std::vector<std::string>{"hero_aldric"}));
    // The marker stands at (12.7, 40.2) and the way home must start from cell (12, 40): the
    // fraction is cut off, as rounding would give 13. The sent cell is (0, 0), so taking that one
    // instead would show too.
    Marker(*March("a"))->currentPositionOfTroops = {12.7f, 40.2f};
    marches::RecallResponse::RootObject answer{true, "a", 30, 5};
    marches::MarchSpeedUpManager::updateRecallOnResponse(Running("a"), answer, true, {0, 0});
    ASSERT_NE(March("a"), nullptr);
    // After a turn the attacker's cell is where the way home begins and the defender's is where it
    // ends, here the old start (3, 4).
    EXPECT_EQ(March("a")->attackerCoordinates, glm::ivec2(12, 40));
    EXPECT_EQ(March("a")->defenderCoordinates, glm::ivec2(3, 4));
    EXPECT_EQ(March("a")->timeDuration, 30);
    EXPECT_EQ(March("a")->executedTime, 5);
    EXPECT_EQ(March("a")->marchType, K::ReturnAttackTimerForAttacker);
    EXPECT_EQ(March("a")->user_hero_stats_key_arr, std::vector<std::string>{"hero_aldric"});
    EXPECT_EQ(Buttons("a"), 1u) << "the player who recalled it may speed it up";
    // One line, not two: the turned march must not leave the line of its old route on the map.
    Frame();
    EXPECT_EQ(LinesShown(), 1u);

    // A gathering has no marker: the way back starts at the cell that was sent.
    timers->AddTimerMaster(Make(K::ResourceTileCapturing, F::Attack, "t", {3, 4}, {50, 60}, 100, 20));
    ASSERT_EQ(Marker(*March("t")), nullptr);
    marches::MarchSpeedUpManager::updateRecallOnResponse(Running("t"), {true, "t", 30, 0}, false, {50, 60});
    ASSERT_NE(March("t"), nullptr);
    EXPECT_EQ(March("t")->attackerCoordinates, glm::ivec2(50, 60));
    EXPECT_EQ(March("t")->defenderCoordinates, glm::ivec2(3, 4));

    // The refusal carries a time of 9, so the 30 below would change if the answer were applied
    // despite its failed flag.
    marches::MarchSpeedUpManager::updateRecallOnResponse(Running("a"), {false, "a", 9, 0}, true, {});
    EXPECT_EQ(March("a")->timeDuration, 30) << "a refusal turns nothing";
}

TEST_F(SpeedUpTest, TheOtherPartysMarchTurnsAtThePushedCellKeepingItsKindAndLabelWithoutButtons) {
    timers->AddTimerMaster(Make(K::ScoutingTimerForDefender, F::Scout, "s", {3, 4}, {100, 200}, 100, 20));
    // Two warnings, so the test can see the turned march's own go and the other one stay.
    Warn("s");
    Warn("other");
    marches::SpeedUpEvents::RecallMarchListener(
        R"({"type":"ScoutRecalledStart","timer_id":"s","total_time":40,"execution_time":0,"x":30,"y":50})");
    ASSERT_NE(March("s"), nullptr);
    // The kinds of `RecallTurnOf` don't apply on this side: the other party's march keeps its kind
    // and text and changes its cells and times.
    EXPECT_EQ(March("s")->marchType, K::ScoutingTimerForDefender);
    EXPECT_EQ(March("s")->uiData, "Scouted by Torvald");
    EXPECT_EQ(March("s")->attackerCoordinates, glm::ivec2(30, 50));
    EXPECT_EQ(March("s")->defenderCoordinates, glm::ivec2(3, 4));
    EXPECT_EQ(March("s")->timeDuration, 40);
    EXPECT_EQ(Buttons("s"), 0u);
    EXPECT_FALSE(tower->watchTowerDataHolder.contains("s"));
    EXPECT_TRUE(tower->watchTowerDataHolder.contains("other"));

    // Each reader of a "Start" kind finds the cell in its own record.
    for (const std::string type : {"SoloAttackRecallStart", "ResourceDonationRecallStart", "TroopDonationRecallStart",
                                   "RallyMemberRecallStart"}) {
        timers->AddTimerMaster(Make(K::AttackTimerForDefender, F::Attack, type, {3, 4}, {100, 200}, 100, 20));
        // The word doubles as the id, which gives the four marches ids of their own. In the format
        // string doubled braces stand for plain ones, and `{0}` is used twice.
        marches::SpeedUpEvents::RecallMarchListener(
            fmt::format(R"({{"type":"{0}","timer_id":"{0}","total_time":40,"execution_time":0,"x":7,"y":8}})", type));
        ASSERT_NE(March(type), nullptr) << type;
        EXPECT_EQ(March(type)->attackerCoordinates, glm::ivec2(7, 8)) << type;
    }
}

TEST_F(SpeedUpTest, AStopRecallEndsTheOtherPartysMarchAndOtherWordsOrIdsChangeNothingMore) {
    for (const std::string type : {"ScoutRecalledStop", "SoloAttackRecallStop", "RallyMemberRecallStop",
                                   "ResourceDonationRecallStop", "TroopDonationRecallStop", "EncampmentRecallStop",
                                   "ResourceTileMarchRecallStop", "MonsterAttackMarchRecallStop"}) {
        timers->AddTimerMaster(Make(K::AttackTimerForDefender, F::Attack, "m"));
        Warn("m");
        // A stop needs only the word and the id: the march is dropped, not rebuilt, so no cell or
        // times come with it.
        marches::SpeedUpEvents::RecallMarchListener(R"({"type":")" + type + R"(","timer_id":"m"})");
        EXPECT_EQ(March("m"), nullptr) << type;
        EXPECT_FALSE(tower->watchTowerDataHolder.contains("m"));
        Frame();
    }
    timers->AddTimerMaster(Make(K::AttackTimerForDefender, F::Attack, "m", {0, 0}, {10, 20}, 100, 10));
    Warn("m");
    // The id is known but the word is not: the pushed cell (1, 1) must not reach the march, which
    // stays at (0, 0), while its warning still goes.
    marches::SpeedUpEvents::RecallMarchListener(R"({"type":"Whatever","timer_id":"m","x":1,"y":1})");
    ASSERT_NE(March("m"), nullptr);
    EXPECT_EQ(March("m")->attackerCoordinates, glm::ivec2(0, 0));
    EXPECT_FALSE(tower->watchTowerDataHolder.contains("m")) << "the warning goes whatever the word";
    Warn("x");
    // An unknown id has to be turned away before any warning is touched, and text that is no JSON
    // must not throw out of the listener.
    marches::SpeedUpEvents::RecallMarchListener(R"({"type":"ScoutRecalledStop","timer_id":"unknown"})");
    marches::SpeedUpEvents::RecallMarchListener("not json");
    EXPECT_TRUE(tower->watchTowerDataHolder.contains("x")) << "a push for no march leaves the warnings";
    Frame();
    EXPECT_EQ(LinesShown(), 1u);
}

TEST_F(SpeedUpTest, ASpeedUpPushGivesTheOtherPartysMarchItsNewTimesAndNoButtons) {
    timers->AddTimerMaster(Make(K::AttackTimerForDefender, F::Attack, "m", {0, 0}, {10, 20}, 100, 10));
    // The pushed time replaces the old one and is not added to it: 10 becomes 60, not 70.
    marches::SpeedUpEvents::OnSpeedUpApplied(R"({"timer_id":"m","total_time":100,"execution_time":60})");
    ASSERT_NE(March("m"), nullptr);
    EXPECT_EQ(March("m")->executedTime, 60);
    EXPECT_EQ(Buttons("m"), 0u);
    EXPECT_TRUE(March("m")->onTimerUpdated) << "the rebuilt march is rebuilt again by the next push";

    // Kind 7 has no update hook: it runs on as it was.
    timers->AddTimerMaster(Make(K::ReturnAttackTimerForDefender, F::Attack, "r", {0, 0}, {10, 20}, 100, 10));
    marches::SpeedUpEvents::OnSpeedUpApplied(R"({"timer_id":"r","total_time":100,"execution_time":60})");
    EXPECT_EQ(March("r")->executedTime, 10);
    // An execution time equal to the total already counts as over; it need not exceed it.
    marches::SpeedUpEvents::OnSpeedUpApplied(R"({"timer_id":"m","total_time":100,"execution_time":100})");
    EXPECT_EQ(March("m"), nullptr) << "nothing left: the march only ends";
    // No expectation follows these two: an unknown id and a JSON array in place of an object only
    // have to come back without throwing.
    marches::SpeedUpEvents::OnSpeedUpApplied(R"({"timer_id":"gone","total_time":100,"execution_time":1})");
    marches::SpeedUpEvents::OnSpeedUpApplied("[]");
}

}  // namespace
