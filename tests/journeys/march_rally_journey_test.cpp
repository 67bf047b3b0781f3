// Rallies played by taps. The ally schedules one: the veteran hears of it, finds it in the alliance's war list,
// joins it from there and sends troops to the ally's castle; the joined army marches under the rally's id and the
// veteran's troops come home under their own, each stage surviving a restart with its time left. The veteran's
// own rally takes two presses of its button (the start time, then the troops), the ally's troops are seen coming,
// and when the target moves the rally's line turns to its new castle. A rally called off before it sets out leaves
// the war list, and the troops that joined it are home at once.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/timers/timer_script.h"
#include "journeys/march_journey.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "messaging/reports/report_manager.h"
#include "support/screen_registry.h"
#include "world/kingdom/kingdom_requests.h"

namespace {

using EnumData::MarchTimerTypes;
using ::testing::ElementsAre;

// Reads the singleton afresh on each call, so no reference outlives a restart. It dereferences
// without a check, so call it only while an instance exists.
marches::TroopAttackSetOut& SetOut() { return *marches::TroopAttackSetOut::instance; }

// The alliance's war list, opened from the own alliance screen.
const bool kWarScreen = [] {
    // Runs while the namespace's constants are initialised; the returned true only gives the
    // constant a value. The path is the same two taps the tests below make to reach the list.
    support::RegisterTappedScreen("alliance war list", "veteran@varnholt.test", {"Alliance", "War"});
    return true;
}();

// A rally in the war list is read through Timer and Remaining, troops on the move through March
// and Left. The two are kept apart because MarchIds leaves out an ally's countdown: after the
// veteran joins, it holds only the veteran's own march.
class MarchRallyJourney : public march_journey::MarchJourney {
protected:
    // Gives null for an id that has no timer, which the tests read as the war list's row being
    // gone.
    static std::shared_ptr<core::TimerDataUnit> Timer(const std::string& id) {
        return core::TimeManager::instance->Find(id);
    }
    // A missing timer gives -1 and not 0, so it can't be mistaken for one that has just run out.
    // With a duration of 600 and 3 executed it gives 597.
    static std::int64_t Remaining(const std::string& id) {
        const std::shared_ptr<core::TimerDataUnit> timer = Timer(id);
        return timer != nullptr ? timer->timeDuration - timer->executedTime : -1;
    }
    // What the veteran's whole army at home would send, as the server counts it.
    std::string ArmyAtHome() { return server.Control().Get("/control/marches/army?user=veteran&share=1").body; }
    // Waits for the list to fill before tapping, as selecting all of an empty list would send
    // nobody. The button that sends them is left to the caller, since it reads "Join Rally" in one
    // flow and "Rally" in the other.
    void ChooseTroops() {
        player.PlayUntil([] { return !SetOut().attackObjects.empty(); }, "the troops to choose from");
        player.Tap("Select all");
    }
    // Signs in as `email`, has `owner` schedule a rally on the newcomer, and joins it from the war list; gives the
    // rally's id and the member march's, which is more than 12 s from the owner.
    std::pair<std::string, std::string> JoinARallyOnTheNewcomer(const std::string& email, const std::string& owner) {
        // Both accounts get a hall, because the caller decides which of them owns the rally.
        Control("/control/rallies/hall", R"({"user":"veteran","level":10})");
        Control("/control/rallies/hall", R"({"user":"ally","level":10})");
        player.Login(email, "varnholt");
        // Scheduled after the login, so the signed-in player gets the announcement that the "OK"
        // below closes before the alliance screen is opened.
        const std::string rally =
            Field(Control("/control/rallies/schedule",
                          R"({"from":")" + owner + R"(","to":"newcomer","seconds":600,"share":0.2})"),
                  "rally_id");
        player.Settle();
        player.Tap("OK");
        player.Tap("Alliance");
        player.Tap("War");
        Picture("war_list");
        TapTimerOption(rally);
        ChooseTroops();
        player.Tap("Join Rally");
        // A fatal ASSERT can't be used in a function that returns a value, so a failure here
        // doesn't stop the test. Callers check HasFailure() straight after the call.
        EXPECT_EQ(MarchIds().size(), 1u);
        // front() on an empty vector is undefined, so a failed join gives an empty id instead.
        const std::string member = MarchIds().empty() ? std::string() : MarchIds().front();
        // Callers let 12 s pass and then break the rally up while the troops are still on their
        // way, so the way has to be longer than that.
        EXPECT_GT(Left(member), 12);
        return {rally, member};
    }
    // The first castle of the rival in the map's elements window.
    static const world::KingdomElementsDataUnit* RivalCastle(const std::string& rivalId) {
        // Matches the kind of object as well as the owner, so another object with the same user id
        // isn't taken for the castle. The result is null when the window doesn't hold it.
        return Find([&](const world::KingdomElementsDataUnit& element) {
            return element.objectType == world::KingdomObjectType::UserCastle &&
                   element.userkingdomdata.user_id == rivalId;
        });
    }
};

// Follows one rally through joining, marching, battle and return. At each stage the time left is
// read once, a few seconds pass, the game restarts, and the time left must be the earlier reading
// less those seconds. The steps of JoinARallyOnTheNewcomer are written out here because the states
// between them are checked too.
TEST_F(MarchRallyJourney, AnAllysRallyIsJoinedFromTheWarListMarchesAndComesHomeAcrossRestarts) {
    Control("/control/rallies/hall", R"({"user":"veteran","level":10})");
    Control("/control/rallies/hall", R"({"user":"ally","level":10})");
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string rally =
        Field(Control("/control/rallies/schedule", R"({"from":"ally","to":"newcomer","seconds":600,"share":0.2})"),
              "rally_id");
    player.Settle();
    EXPECT_TRUE(Shown("ally has scheduled a rally on newcomer."));
    player.Tap("OK");
    ASSERT_NE(Timer(rally), nullptr);
    EXPECT_EQ(Timer(rally)->uiData, "ally Attacking newcomer");
    // Exact equality holds only while taps and settling cost no game time; every later sum in
    // these tests leans on that as well.
    EXPECT_EQ(Remaining(rally), 600);

    player.Tap("Alliance");
    player.Tap("War");
    EXPECT_TRUE(Shown("Rallies to Join"));
    EXPECT_TRUE(Shown("ally Attacking newcomer"));
    TapTimerOption(rally);
    ChooseTroops();
    player.Tap("Join Rally");
    // Kept in a local because the member id below is a reference into it. In this test the name
    // hides the marches namespace.
    const std::vector<std::string> marches = MarchIds();
    ASSERT_EQ(marches.size(), 1u);
    const std::string& member = marches.front();
    EXPECT_NE(member, rally) << "the veteran's troops march under their own id";
    ASSERT_NE(March(member), nullptr);
    EXPECT_EQ(March(member)->marchType, MarchTimerTypes::JoinRally);
    EXPECT_EQ(March(member)->uiData, "Sending troops for rally started by ally");
    EXPECT_EQ(Buttons(member), 2u);
    // The base for the sums that follow: 3, then way - 3, then 600 - way add up to the 600 s of
    // the countdown, whatever the distance is.
    const std::int64_t way = Left(member);

    Advance(std::chrono::seconds(3));
    RestartIntoTheWorld();
    ASSERT_NE(March(member), nullptr) << "the way to the ally restored";
    EXPECT_EQ(March(member)->marchType, MarchTimerTypes::JoinRally);
    EXPECT_EQ(Left(member), way - 3);
    // The member's march and the rally's countdown run side by side, so both must have lost the
    // same 3 s.
    EXPECT_EQ(Remaining(rally), 600 - 3) << "and the rally in the war list";

    // Brings the troops exactly to the ally's castle. Their march and its line go, while the
    // rally's countdown still has 600 - way to run.
    Advance(std::chrono::seconds(way - 3));
    EXPECT_EQ(March(member), nullptr) << "at the ally's castle";
    EXPECT_TRUE(Lines().empty());
    // The countdown ends as the server's does: its list row goes, then the army sets out.
    Advance(std::chrono::seconds(600 - way));
    EXPECT_TRUE(Shown("The rally on newcomer sets out."));
    player.Tap("OK");
    ASSERT_NE(March(rally), nullptr);
    EXPECT_EQ(March(rally)->marchType, MarchTimerTypes::RallyStarted);
    EXPECT_EQ(March(rally)->uiData, "Running rally on newcomer");
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    const std::int64_t march = Left(rally);

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(rally), nullptr) << "the rally's march restored";
    EXPECT_EQ(March(rally)->uiData, "Running rally on newcomer");
    EXPECT_EQ(Left(rally), march - 2);
    // The joining march offered two buttons, this one offers one; the tap below takes it by its
    // index, 0.
    EXPECT_EQ(Buttons(rally), 1u);
    // Its speed-up hurries the rally's march, which the member went with.
    TapMarchOption(rally, 0);
    player.Tap("Use Swift March");
    ASSERT_NE(March(rally), nullptr);
    // Read again after the speed-up, since advancing by the old time would run past the battle and
    // into the way home.
    const std::int64_t hurried = Left(rally);
    EXPECT_LT(hurried, march - 2) << "the march was hurried";

    Advance(std::chrono::seconds(hurried));
    EXPECT_EQ(March(rally), nullptr);
    // The id of the outward march is used again for the way home, so the member id taken at the
    // join still finds it.
    ASSERT_NE(March(member), nullptr) << "the veteran's troops go home under their own id";
    EXPECT_EQ(March(member)->marchType, MarchTimerTypes::RallyCompleted);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    const std::int64_t home = Left(member);

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    // The march is taken from the list and not by its id, so this also shows that the restart
    // brought back one march and no leftover of the rally's.
    ASSERT_EQ(MarchIds().size(), 1u);
    EXPECT_EQ(Left(MarchIds().front()), home - 2) << "the way home restored with its time left";

    Advance(std::chrono::seconds(home - 2));
    EXPECT_TRUE(MarchIds().empty());
    EXPECT_TRUE(Lines().empty());

    // The battle's report stands in the veteran's list though the rally was the ally's.
    player.Tap("Mail", "Reports", "Battles");
    EXPECT_TRUE(Shown("ally attacked newcomer"));
    Picture("battle_reports");
    // The battle's popup tells what the rally carried off.
    const auto& rows = messaging::ReportManager::instance->ListOf(EnumData::ReportType::AttackReports).rows;
    ASSERT_FALSE(rows.empty());
    // The row's object may be gone while its entry is still listed, so it is tested before the
    // button is looked up. Either miss gives null and ends the test at the next check.
    engine::Object* see = rows.front().row.TryGet() != nullptr ? rows.front().row->Find("SeePlace/See") : nullptr;
    ASSERT_NE(see, nullptr);
    player.TapObject(*see);
    Picture("battle_report");
}

TEST_F(MarchRallyJourney, ARallyCalledOffLeavesTheWarListAndBringsTheJoinedTroopsHome) {
    // The baseline is the server's reply as text, taken before any troops leave. The later
    // comparisons are of whole replies.
    const std::string army = ArmyAtHome();
    const auto [rally, member] = JoinARallyOnTheNewcomer("veteran@varnholt.test", "ally");
    ASSERT_FALSE(HasFailure());
    // Shows that troops really left; without it the equality at the end could hold for an army
    // that never moved.
    EXPECT_NE(ArmyAtHome(), army);
    // The 12 s walked here are the 12 s the way back must take, however far the ally's castle is.
    Advance(std::chrono::seconds(12));

    Control("/control/rallies/cancel", R"({"user":"ally"})");
    player.Settle();
    EXPECT_TRUE(Shown("The rally on newcomer has been cancelled."));
    player.Tap("OK");
    EXPECT_EQ(Timer(rally), nullptr) << "the war list's row is gone";
    EXPECT_FALSE(Shown("ally Attacking newcomer"));
    // The troops on their way turn round where they stand and march home as long as they came.
    ASSERT_NE(March(member), nullptr) << "the way home";
    // The defender's coordinates are where a march is heading, so on the way home they are the
    // player's own castle.
    EXPECT_EQ(March(member)->defenderCoordinates, OwnCell());
    EXPECT_NE(March(member)->attackerCoordinates, OwnCell()) << "from where they turned";
    EXPECT_EQ(Left(member), 12);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    Advance(std::chrono::seconds(12));
    EXPECT_EQ(March(member), nullptr) << "home";
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(ArmyAtHome(), army) << "every troop is home";

    // A restart rebuilds the marches, so it would bring back anything of the rally that was still
    // kept.
    RestartIntoTheWorld();
    EXPECT_TRUE(MarchIds().empty()) << "nothing of the rally comes back";
    EXPECT_EQ(Timer(rally), nullptr);
}

// The ally joins the veteran's rally, then leaves the alliance: the war list's row goes, its troops turn home, and
// the rally waits on without them.
TEST_F(MarchRallyJourney, AMemberWhoLeavesTheAllianceTakesItsTroopsOutOfTheRally) {
    // ArmyAtHome asks for the veteran, so the ally's army is asked for directly, with the same
    // query.
    const std::string army = server.Control().Get("/control/marches/army?user=ally&share=1").body;
    // The roles are swapped here: the signed-in player is the ally, and the rally it joins is the
    // veteran's.
    const auto [rally, member] = JoinARallyOnTheNewcomer("ally@varnholt.test", "veteran");
    ASSERT_FALSE(HasFailure());
    Advance(std::chrono::seconds(12));

    // The alliance screen may still be open from the visit to the war list, so it is opened only
    // when its button isn't in sight.
    if (!Shown("Leave Alliance")) player.Tap("Alliance");
    player.Tap("Leave Alliance");
    player.Tap("Yes");
    player.Settle();
    Picture("left_alliance");
    // The confirmation may come later than the settling, so the test plays on until it shows
    // before tapping it away.
    player.PlayUntil([&] { return Shown("You left the alliance successfully"); }, "the leave's word");
    player.Tap("OK");
    EXPECT_EQ(Timer(rally), nullptr) << "the war list's row is gone";
    ASSERT_NE(March(member), nullptr) << "the way home";
    EXPECT_EQ(March(member)->defenderCoordinates, OwnCell());
    EXPECT_EQ(Left(member), 12);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    // Posted directly because the status is what counts: a 200 for this rally id shows that the
    // rally outlived the member's leaving.
    EXPECT_EQ(server.Control().Post("/control/rallies/cancel", R"({"rally":")" + rally + R"("})").status, 200)
        << "the rally waited on, for its owner to call off";
    player.Settle();
    EXPECT_FALSE(Shown("The rally on newcomer has been cancelled.")) << "the ally hears no more of it";

    Advance(std::chrono::seconds(12));
    EXPECT_EQ(March(member), nullptr) << "home";
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(server.Control().Get("/control/marches/army?user=ally&share=1").body, army) << "every troop is home";
    RestartIntoTheWorld();
    EXPECT_TRUE(MarchIds().empty()) << "nothing of the rally comes back";
    EXPECT_EQ(Timer(rally), nullptr);
}

TEST_F(MarchRallyJourney, TheOwnRallyTakesTwoPressesTheAllyIsSeenComingAndTheLineFollowsTheTarget) {
    Control("/control/rallies/hall", R"({"user":"veteran","level":10})");
    player.Login("veteran@varnholt.test", "varnholt");
    // The hall's own panel lists the rally each level holds.
    player.Tap("HallOfWar");
    EXPECT_TRUE(Shown("Rally Capacity to be 5K"));
    player.Tap("Back");
    const std::string rivalId = UserId("rival");
    OpenMap();
    const world::KingdomElementsDataUnit* rival = RivalCastle(rivalId);
    // The castle may lie outside the part of the map that is loaded. After the move it is looked
    // up again, as the first search gave nothing to keep.
    if (rival == nullptr) {
        world_journey::GoToCell(player, {262, 312}, "the map around the rival");
        rival = RivalCastle(rivalId);
    }
    ASSERT_NE(rival, nullptr);
    TapCell({rival->center_x, rival->center_y});
    // This tap picks the rally from the castle's options. The two presses of the set-out button
    // are the later ones, after the troops are chosen.
    player.Tap("Rally");
    ChooseTroops();
    player.Tap("Rally");
    EXPECT_TRUE(Shown("Rally starts in (seconds)")) << "the first press asks for the start";
    // No request has gone out yet; the first press only brings up the field for the start time.
    EXPECT_EQ(LastBody("/api/auth/scheduleforrally"), "");
    player.Type("Rally Start Time", "100");
    player.Tap("Rally");
    // The 100 typed above goes out as 300, and the countdown below runs from 300.
    EXPECT_THAT(LastBody("/api/auth/scheduleforrally"), ::testing::HasSubstr(R"("rally_start_time":300)"));
    const std::vector<std::string> marches = MarchIds();
    ASSERT_EQ(marches.size(), 1u);
    const std::string& rally = marches.front();
    EXPECT_EQ(March(rally)->marchType, MarchTimerTypes::ScheduledRally);
    EXPECT_EQ(March(rally)->uiData, "Scheduled Rally on rival");
    EXPECT_EQ(Buttons(rally), 0u);
    EXPECT_TRUE(Lines().empty()) << "a countdown has no line";
    // The announcement to the owner is closed if it shows but isn't required.
    if (Shown("veteran has scheduled a rally on rival.")) player.Tap("OK");
    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(rally), nullptr) << "the countdown restored as its request made it";
    EXPECT_EQ(March(rally)->marchType, MarchTimerTypes::ScheduledRally);
    EXPECT_EQ(Left(rally), 300 - 2);
    EXPECT_EQ(Buttons(rally), 0u);

    // The ally joins through the server, without a client of its own. The reply's timer id is the
    // one the veteran sees the ally's troops under.
    const std::string joined = Control("/control/rallies/join", R"({"user":"ally","share":0.2})");
    const std::string member = Field(joined, "timer_id");
    player.Settle();
    ASSERT_NE(March(member), nullptr);
    EXPECT_EQ(March(member)->marchType, MarchTimerTypes::JoinedOwnerRally);
    EXPECT_EQ(March(member)->uiData, "Rally joined by ally");
    EXPECT_EQ(March(member)->defenderCoordinates, OwnCell());
    const std::int64_t coming = Left(member);
    Advance(std::chrono::seconds(coming));
    EXPECT_EQ(March(member), nullptr);

    // The 2 s before the restart and the ally's way are already spent, so this brings the total to
    // 300. It needs the ally to arrive before the rally starts.
    Advance(std::chrono::seconds(300 - 2 - coming));
    if (Shown("The rally on rival sets out.")) player.Tap("OK");
    ASSERT_NE(March(rally), nullptr);
    EXPECT_EQ(March(rally)->marchType, MarchTimerTypes::RallyStarted) << "under the countdown's id";
    // A copy and not a reference, so the move can't change the value it is compared with.
    const glm::ivec2 before = March(rally)->defenderCoordinates;

    const std::string moved = Control("/control/rallies/move", R"({"user":"rival","dx":3,"dy":0})");
    player.Settle();
    ASSERT_NE(March(rally), nullptr);
    EXPECT_EQ(March(rally)->defenderCoordinates, before + glm::ivec2(3, 0)) << "the line turns to the new castle";
    // The check above measures the shift from the old castle; this one compares with the place the
    // server reports, so the client and the server must agree.
    EXPECT_EQ(std::to_string(March(rally)->defenderCoordinates.x), Field(moved, "x"));
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
}

// The same march has one type when it is announced live and another once it is restored after a
// restart. Both are checked for the way in and for the way home, with the time left carried
// across.
TEST_F(MarchRallyJourney, ARallyOnTheCastleIsWarnedRestoredAsARallyAndItsMembersAreSeenGoingHome) {
    Control("/control/rallies/hall", R"({"user":"rival","level":1})");
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string rally =
        Field(Control("/control/rallies/schedule",
                      R"({"from":"rival","to":"veteran","seconds":300,"share":0.05,"hero":true})"),
              "rally_id");
    player.Settle();
    EXPECT_TRUE(MarchIds().empty()) << "another alliance's countdown is not the veteran's to see";
    // The whole countdown passes unseen by the veteran; the march and its warning appear only when
    // the army sets out.
    Advance(std::chrono::seconds(300));
    ASSERT_NE(March(rally), nullptr) << "the army on its way";
    EXPECT_EQ(March(rally)->marchType, MarchTimerTypes::AttackTimerForDefender);
    EXPECT_THAT(Warnings(), ElementsAre(rally));
    EXPECT_EQ(marches::WatchTowerManager::instance->watchTowerDataHolder.at(rally).marchPurpose, "Ralling");
    const std::int64_t way = Left(rally);

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(rally), nullptr);
    EXPECT_EQ(March(rally)->marchType, MarchTimerTypes::RallyTowardsMe);
    EXPECT_EQ(Left(rally), way - 2);
    EXPECT_EQ(Buttons(rally), 0u);
    EXPECT_THAT(Warnings(), ElementsAre(rally)) << "one warning, restored";
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));

    Advance(std::chrono::seconds(way - 2));
    // The outcome isn't fixed by the test, so the popup of either is closed and neither is
    // demanded.
    for (const char* words :
         {"The rally won the battle against veteran.", "The rally lost the battle against veteran."}) {
        if (Shown(words)) player.Tap("OK");
    }
    EXPECT_TRUE(Warnings().empty());
    // The rally's own id may still be listed after the battle, so it is taken out; what remains
    // must be the one march going home.
    std::vector<std::string> home = MarchIds();
    home.erase(std::remove(home.begin(), home.end(), rally), home.end());
    ASSERT_EQ(home.size(), 1u) << "the rival's hero brings its survivors home";
    const std::string member = home.front();
    EXPECT_EQ(March(member)->marchType, MarchTimerTypes::ReturnAttackTimerForDefender);
    // The way home starts at the veteran's castle, where the battle was, so the attacker's
    // coordinates are now the player's own cell.
    EXPECT_EQ(March(member)->attackerCoordinates, OwnCell());
    const std::int64_t back = Left(member);

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(member), nullptr);
    EXPECT_EQ(March(member)->marchType, MarchTimerTypes::RallyMembersReturning);
    EXPECT_EQ(March(member)->uiData, "Rally member returning rival");
    EXPECT_EQ(Left(member), back - 2);
    EXPECT_EQ(Buttons(member), 0u);
    EXPECT_EQ(March(member)->user_hero_stats_key_arr.size(), 2u) << "the owner's way home carries its hero";

    Advance(std::chrono::seconds(back - 2));
    EXPECT_EQ(March(member), nullptr);
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
