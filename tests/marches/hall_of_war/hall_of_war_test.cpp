// The hall of war: its benefit list and rally capacity, the alliance's war list, and the start-up restores of the
// rallies the player takes part in and of those marching on the player, each stage by its state, with one timer
// for each id.
#include <gtest/gtest.h>

#include "alliance/hub/alliance_manager_deux.h"
#include "city/buildings/building_manager.h"
#include "city/screens/building_benefits_script.h"
#include "core/timers/timer_script.h"
#include "engine/json/json_io.h"
#include "engine/widgets/widget_factory.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/march_fixture.h"
#include "marches/rallies/rally_list_records.h"
#include "world/map_input/kingdom_input_ui.h"

namespace {

using EnumData::MarchTimerTypes;
using marches::HallOfWarManagerDeux;
using marches_test::MarchTest;

// Passes parsed server answers to HallOfWarManagerDeux and checks the timers, marches, watch tower
// warnings and list rows that come of them. The tests put their JSON together with Member,
// Membership and Data, turn it into records with Parse and call one of the manager's restore
// methods, then read the result through the march fixture. Timers are found by id: a rally runs
// under its own id, a member's troops under the member's. They stay from one call to the next
// within a test, which is what the checks on repeated and overlapping answers rely on.
class HallOfWarTest : public MarchTest {
protected:
    void SetUp() override {
        MarchTest::SetUp();
        // The fixture's heroes object goes before the hall is made, and its pointer is cleared so
        // that no test reaches a destroyed object.
        engine::Destroy(*heroes);
        heroes = nullptr;
        hall = &screen->AddChild("Hall").AddComponent<HallOfWarManagerDeux>();
        Frame();
    }
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed parse the test goes on with whatever the record holds, so the first
    // failure reported is the one to read.
    template <class Record>
    static Record Parse(const std::string& json) {
        Record record;
        EXPECT_TRUE(engine::ReadJson(json, record)) << json;
        return record;
    }
    // A member of rally "r1" between the owner "ally" at (105, 201), the target "rival" at (130, 220).
    static std::string Member(const std::string& id, const std::string& user, const std::string& name, int state,
                              int executed = 10, int returned = 5, const std::string& captive = "") {
        // The times are totals with the part already spent: by default 40 - 10 = 30 is left of the
        // way out and 80 - 5 = 75 of the way home. The arguments go into the JSON unescaped, so
        // they must hold no quotes.
        return R"({"_id":")" + id + R"(","user_id":")" + user + R"(","state":)" + std::to_string(state) +
               R"(,"total_time":40,"execution_time":)" + std::to_string(executed) +
               R"(,"total_return_time":80,"return_time":)" + std::to_string(returned) +
               R"(,"defender_hero_stat_key":")" + captive + R"(","memberdetails":{"username":")" + name +
               R"("},"memberkingdomdata":{"center_x":100,"center_y":200},)"
               R"("ownerkingdomdata":{"center_x":105,"center_y":201},"targetkingdomdata":{"center_x":130,"center_y":220}})";
    }
    // One rally with its members. It carries two pairs of times, 600 - 100 = 500 for the countdown
    // and 90 - 30 = 60 for the march, so the time left on a timer tells which pair the manager
    // took for the rally's state. Passing "u_me" as owner makes the rally the player's own; the
    // owner's username stays "ally" either way.
    static std::string Membership(int state, const std::vector<std::string>& members,
                                  const std::string& owner = "u_ally") {
        std::string list;
        for (std::size_t i = 0; i < members.size(); ++i) list += (i ? "," : "") + members[i];
        return R"({"rallydata":{"_id":"r1","state":)" + std::to_string(state) + R"(,"user_id":")" + owner +
               R"(","rally_start_time":600,"execution_time":100,"march_time_for_attack":90,)"
               R"("march_execution_time":30,"ownerdetails":{"_id":")" +
               owner +
               R"(","username":"ally"},"targetuserdetails":{"username":"rival"},)"
               R"("userherodetails":{"level":3,"herostatdata":{"stats_key":"hero_aldric"}}},"allrallymembers":[)" +
               list + "]}";
    }
    // Wraps finished rows in a successful answer. The comma goes before each row but the first, so
    // one row or none still gives valid JSON.
    static std::string Data(const std::vector<std::string>& rows) {
        std::string json = R"({"success":true,"data":[)";
        for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
        return json + "]}";
    }
    // Counts the buttons on the timer's own object. The id must have a timer, since the result of
    // Find is used unchecked; the tests look the timer up first.
    std::size_t Buttons(const std::string& id) const {
        std::shared_ptr<core::TimerDataUnit> timer = timers->Find(id);
        return timer->timerToDestroy->GetComponentInChildren<core::TimerScript>(true)->buttons.size();
    }

    HallOfWarManagerDeux* hall = nullptr;
};

TEST_F(HallOfWarTest, AWaitingRallyComesBackInTheRallyListAndTheOwnersAsItsRequestShowedIt) {
    // Two timers come of this answer: the rally's under "r1", and the player's under "m_me"
    // because that member is in state 1, still on the way.
    hall->OnRalliesUserIsMemberOf(Parse<marches::AllRallyInWhichYouAreAMember>(
        Data({Membership(1, {Member("m_ally", "u_ally", "ally", 2), Member("m_me", "u_me", "veteran", 1)})})));
    std::shared_ptr<core::TimerDataUnit> listed = timers->Find("r1");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->uiData, "Scheduled Rally on rival");
    // 600 - 100, the countdown's pair of times and not the march's.
    EXPECT_EQ(listed->timeDuration - listed->executedTime, 500);
    EXPECT_EQ(RowsIn(timers->rallyParentTimerHolder), 1u);
    EXPECT_EQ(Buttons("r1"), 1u);
    // The player's troops still on their way to the owner come back under their own id, with their buttons.
    const core::KingdomViewTimerDataUnit* joining = March("m_me");
    ASSERT_NE(joining, nullptr);
    EXPECT_EQ(joining->marchType, MarchTimerTypes::JoinRally);
    // 40 - 10, from the member's own times; the rally's would give 500 or 60.
    EXPECT_EQ(joining->timeDuration - joining->executedTime, 30);
    EXPECT_EQ(joining->defenderCoordinates, glm::ivec2(105, 201)) << "to the owner's castle";
    EXPECT_EQ(Buttons("m_me"), 2u);

    // The join button needs the map.
    listed->timerToDestroy->GetComponentInChildren<core::TimerScript>(true)->buttons.front()->Click();
    EXPECT_EQ(shown, std::vector<std::string>{"Switch to kingdom view once for sending your troops to rally"});

    // An id that already has a timer keeps it, so "r1" must be cleared before the second answer
    // can bring it back in the owner's form.
    timers->ClearBaseParentTimers("r1");
    hall->OnRalliesUserIsMemberOf(Parse<marches::AllRallyInWhichYouAreAMember>(
        Data({Membership(0, {Member("m_me", "u_me", "veteran", 2)}, "u_me")})));
    // For the owner the same id now leads to a march entry, where the member had a plain timer in
    // the rally list.
    const core::KingdomViewTimerDataUnit* own = March("r1");
    ASSERT_NE(own, nullptr) << "the owner's countdown is the march kind its request made";
    EXPECT_EQ(own->marchType, MarchTimerTypes::ScheduledRally);
    EXPECT_EQ(own->uiData, "Scheduled Rally on rival");
    // The owner has no rally to join, so the join button of the member's timer is absent.
    EXPECT_EQ(Buttons("r1"), 0u);
}

TEST_F(HallOfWarTest, AMarchingRallyGivesOneMarchNamedForItsTargetWithAWorkingSpeedUp) {
    hall->OnRalliesUserIsMemberOf(Parse<marches::AllRallyInWhichYouAreAMember>(
        Data({Membership(4, {Member("m_ally", "u_ally", "ally", 2), Member("m_me", "u_me", "veteran", 2)})})));
    // Both members are in state 2, so neither adds a timer beside the rally's.
    ASSERT_EQ(timers->timerDataDic.size(), 1u);
    const core::KingdomViewTimerDataUnit* march = March("r1");
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->marchType, MarchTimerTypes::RallyStarted);
    EXPECT_EQ(march->uiData, "Running rally on rival");
    // In state 4 the march times count: 90 - 30 = 60, where the countdown's pair would leave 500.
    EXPECT_EQ(march->timeDuration - march->executedTime, 60);
    EXPECT_EQ(march->attackerCoordinates, glm::ivec2(105, 201));
    EXPECT_EQ(Buttons("r1"), 1u);
    ASSERT_TRUE(march->onUseSeedUp) << "its button has a hook behind it";
    std::optional<marches::SpeedUpPath> path;
    marches::MarchHooks::Get().speedUp = [&](marches::SpeedUpPath p, MarchTimerTypes, const core::SpeedUpData&) {
        path = p;
    };
    march->onUseSeedUp(core::SpeedUpData{});
    EXPECT_EQ(path, marches::SpeedUpPath::rallyJoinMarchSpeedUp);
}

TEST_F(HallOfWarTest, AfterTheBattleTheFirstReturningMemberComesBackWithTheHookAndThePlayersKeys) {
    // Both members are in state 3, on the way home, but with different times, so that the time
    // left shows whose record was used.
    hall->OnRalliesUserIsMemberOf(Parse<marches::AllRallyInWhichYouAreAMember>(Data(
        {Membership(5, {Member("m_me", "u_me", "veteran", 3, 40, 20, "cd"), Member("m_ally", "u_ally", "ally", 3)})})));
    ASSERT_EQ(timers->timerDataDic.size(), 1u);
    const core::KingdomViewTimerDataUnit* home = March("r1");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->marchType, MarchTimerTypes::RallyCompleted);
    // 80 - 20 = 60 from the player's record, which comes first; the ally's default times would
    // give 75.
    EXPECT_EQ(home->timeDuration - home->executedTime, 60);
    // The rally's own hero comes first, then the key from the member's defender_hero_stat_key.
    EXPECT_EQ(home->user_hero_stats_key_arr, (std::vector<std::string>{"hero_aldric", "cd"}));
    EXPECT_EQ(Buttons("r1"), 1u);
    EXPECT_TRUE(home->onUseSeedUp);
}

TEST_F(HallOfWarTest, TheTargetGetsTheRallysMarchWithItsWarningAndEachReturningMemberApart) {
    // The target's answer has another shape than Membership: the castles' positions stand on the
    // rally itself, and the target is the player's castle at (100, 200).
    const std::string rally =
        R"({"_id":"r1","state":4,"march_time_for_attack":90,"march_execution_time":30,"alliance_tag":"OAK",)"
        R"("alliance_name":"Oakenshield","rallyownerdetail":{"username":"ally"},)"
        R"("userherodetails":{"level":3,"herostatdata":{"stats_key":"hero_aldric","hero_name":"Aldric"}},)"
        R"("ownerkingdomdata":{"center_x":105,"center_y":201},"targetkingdomdata":{"center_x":100,"center_y":200},)"
        R"("userrallytroopsdata":[{"troop_count":25}],"allrallymembers":[)" +
        Member("m_ally", "u_ally", "ally", 3, 40, 20, "x") + "," + Member("m_hilde", "u_h", "Hilde", 3) + "," +
        Member("m_osric", "u_o", "Osric", 2) + "]}";
    hall->OnRunningRalliesOnMe(Parse<marches::RallyAttackData::RootObject>(Data({rally})));
    const core::KingdomViewTimerDataUnit* coming = March("r1");
    ASSERT_NE(coming, nullptr);
    EXPECT_EQ(coming->marchType, MarchTimerTypes::RallyTowardsMe);
    EXPECT_EQ(coming->timeDuration - coming->executedTime, 60);
    const marches::WatchTowerDataHolder& warning = tower->watchTowerDataHolder.at("r1");
    EXPECT_EQ(warning.marchPurpose, "Ralling");
    // The same 90 - 30 as the march, held by the warning as text.
    EXPECT_EQ(warning.arrivalTime, "60");
    EXPECT_EQ(warning.userCoordinates, "X: 105, Y: 201");
    EXPECT_EQ(warning.heroName, "Aldric");

    ASSERT_NE(March("m_ally"), nullptr);
    ASSERT_NE(March("m_hilde"), nullptr);
    EXPECT_EQ(March("m_osric"), nullptr) << "only the members on their way home";
    EXPECT_EQ(March("m_ally")->marchType, MarchTimerTypes::RallyMembersReturning);
    EXPECT_EQ(March("m_ally")->user_hero_stats_key_arr, (std::vector<std::string>{"hero_aldric", "x"}))
        << "the owner's carries the heroes";
    EXPECT_TRUE(March("m_hilde")->user_hero_stats_key_arr.empty());
    // The prison mark follows the captive key: "x" was passed for the ally, none for Hilde.
    EXPECT_TRUE(Marker(*March("m_ally"))->prison->ActiveSelf());
    EXPECT_FALSE(Marker(*March("m_hilde"))->prison->ActiveSelf());
    // The way home starts where the battle was, so the target's castle is now the attacker's end
    // of the march.
    EXPECT_EQ(March("m_hilde")->attackerCoordinates, glm::ivec2(100, 200)) << "from the player's castle";

    // Restored twice: nothing more. At the target: the warning goes.
    hall->OnRunningRalliesOnMe(Parse<marches::RallyAttackData::RootObject>(Data({rally})));
    // The rally and the two returning members; timers are not doubled by the second answer.
    EXPECT_EQ(timers->timerDataDic.size(), 3u);
    std::string reached = rally;
    // The nine characters of the state field are swapped in place. The search finds the rally's
    // own state, which comes before the members in the text, so their states stay as they were.
    reached.replace(reached.find(R"("state":4)"), 9, R"("state":5)");
    hall->OnRunningRalliesOnMe(Parse<marches::RallyAttackData::RootObject>(Data({reached})));
    EXPECT_TRUE(tower->watchTowerDataHolder.empty());
}

TEST_F(HallOfWarTest, TheWarListLeavesOutTheOwnRalliesAndThoseWhoseCountdownIsOver) {
    // The rallies differ only in id, owner and time spent, the three things that decide whether
    // one is listed.
    const auto rally = [](const std::string& id, const std::string& owner, int executed) {
        return R"({"_id":")" + id + R"(","rally_start_time":600,"execution_time":)" + std::to_string(executed) +
               R"(,"ownerdetails":{"_id":")" + owner +
               R"(","username":"ally"},"targetuserdetails":{"username":"rival"},)"
               R"("ownerkingdomdata":{"center_x":105,"center_y":201}})";
    };
    hall->OnAllianceRallies(Parse<marches::AllRallyData>(
        Data({rally("open", "u_ally", 100), rally("mine", "u_me", 0), rally("over", "u_ally", 600)})));
    // Only "open" is left: it has 600 - 100 = 500 to run, "mine" belongs to the player, and "over"
    // has 600 - 600 = 0 left.
    ASSERT_EQ(timers->timerDataDic.size(), 1u);
    EXPECT_EQ(timers->Find("open")->uiData, "ally Attacking rival");
    EXPECT_EQ(timers->Find("open")->executedTime, 100);
    EXPECT_EQ(RowsIn(timers->warScreenRallyTimerHolder), 1u);

    // A joined rally also in the war list keeps the war list's timer.
    hall->OnRalliesUserIsMemberOf(Parse<marches::AllRallyInWhichYouAreAMember>(Data(
        {R"({"rallydata":{"_id":"open","state":1,"rally_start_time":600,"execution_time":100},"allrallymembers":[)" +
         Member("m_me", "u_me", "veteran", 2) + "]}"})));
    // Both lists look timers up by the same rally id, so "open" is already taken. A second row
    // here would show one rally counting down twice.
    EXPECT_EQ(RowsIn(timers->rallyParentTimerHolder), 0u);
}

TEST_F(HallOfWarTest, TheBenefitListShowsEachLevelsCapacityAndTheCapacityFollowsTheHallChosen) {
    engine::Object& list = screen->AddChild("Benefits");
    auto& pool = list.AddComponent<ui::ObjectPool>();
    // The entry's name and its factory stand in for the prefab: each row gets the script and the
    // two labels that the hall writes into.
    pool.Pool.push_back({"BuildingBenefitsPrefab",
                         [](engine::Object& parent) -> engine::Object& {
                             engine::Object& row = parent.AddChild("BuildingBenefitsPrefab");
                             auto& script = row.AddComponent<city::BuildingBenefitsScript>();
                             script.levelText = engine::MakeLabel(row, "");
                             script.benefitsText = engine::MakeLabel(row, "");
                             return row;
                         },
                         0, engine::Handle<engine::Object>(list)});
    hall->objPool = pool;
    std::vector<city::BuildingLevelSpecific> levels(2);
    levels[0].level = 1;
    levels[0].modifying_params.push_back({"", "Rally_Capacity", 5000, "", ""});
    levels[1].level = 2;
    levels[1].modifying_params.push_back({"", "Rally_Capacity", 12500, "", ""});
    hall->InitializeHallOfWarBenefits(levels);
    // The second call has to clear the rows of the first; otherwise goListToClear would hold four.
    hall->InitializeHallOfWarBenefits(levels);
    ASSERT_EQ(hall->goListToClear.size(), 2u);
    auto* second = hall->goListToClear[1]->GetComponent<city::BuildingBenefitsScript>();
    EXPECT_EQ(second->levelText->Text(), "Level: 2");
    // 12500 is shortened to thousands with one decimal.
    EXPECT_EQ(second->benefitsText->Text(), "Rally Capacity to be 12.5K");

    // Filling the benefit list does not choose a level: the capacity stays empty and the highest
    // level -1, so callers must handle both before a hall is known.
    EXPECT_EQ(hall->RallyCapacity(), std::nullopt) << "no level loaded yet";
    EXPECT_EQ(hall->GetMaxLevelAvailable(), -1);
    hall->SetModPanelText("urban_8");
    EXPECT_TRUE(hall->modParamList.empty()) << "an unknown plot changes nothing";
}

TEST_F(HallOfWarTest, JoiningARestoredRallyAimsAtTheOwnersCastle) {
    engine::Object& world = screen->AddChild("World");
    // The world is put together while inactive and switched on once the plot and the managers are
    // in place, so that none of them starts on a half-built world.
    world.SetActive(false);
    auto& buildings = world.AddComponent<city::BuildingManager>();
    // Gives the player a level 1 hall of war on plot "urban_8", the building the game asks for
    // before a rally can be started.
    city::BuildingPlacedDataRarid placed;
    placed.building_id = "HallOfWar";
    placed.currentLevelOfBuilding = 1;
    buildings.plotDataDic.emplace(
        "urban_8", std::make_shared<city::PlotData>(true, false, false, engine::Handle<city::PlotElement3D>(), placed));
    // With the map's input present, the click goes on to choose the rally, where the first test
    // got only a message.
    world.AddComponent<world::KingdomInputUI>();
    auto& hub = world.AddComponent<alliance::AllianceManagerDeux>();
    world.SetActive(true);
    Frame();

    hall->OnRalliesUserIsMemberOf(Parse<marches::AllRallyInWhichYouAreAMember>(
        Data({Membership(1, {Member("m_ally", "u_ally", "ally", 2), Member("m_me", "u_me", "veteran", 2)})})));
    timers->Find("r1")->timerToDestroy->GetComponentInChildren<core::TimerScript>(true)->buttons.front()->Click();
    EXPECT_EQ(hub.allianceRallyUI.currentlySelectedRallyID, "r1");
    // Membership puts no castle positions into rallydata; (105, 201) stands only in the member
    // records. The manager therefore has to take the owner's castle from a member and keep it with
    // the restored timer for the button to use.
    EXPECT_EQ(hub.allianceRallyUI.currentlySelectedRallyOwnerCoordinates, glm::ivec2(105, 201))
        << "the owner's castle, not the corner of the map";
}

}  // namespace
