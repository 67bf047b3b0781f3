// Running attacks and scoutings brought back at start-up: each row by its state and the player's side, with its
// elapsed time, heroes, prison wagon, warnings and buttons; rows of others, of other states or of a running id
// make nothing.
#include <gtest/gtest.h>

#include "marches/march_fixture.h"
#include "marches/march_restores/march_restores.h"

namespace {

using EnumData::MarchTimerTypes;
using marches::MarchRestores;
using marches_test::MarchTest;

class RestoreTest : public MarchTest {
protected:
    // The base must run first, as it creates the hero manager removed here. The frame lets the
    // destruction take effect before a test starts, and the pointer is nulled because its object
    // is gone.
    void SetUp() override {
        MarchTest::SetUp();
        engine::Destroy(*heroes);  // no hero figures, and no fetch of the hero
        heroes = nullptr;
        Frame();
    }
    // An attack row between the rival at (110, 200) and the veteran at (100, 200).
    static std::string Attack(const std::string& id, int state, const std::string& attacker,
                              const std::string& defender, int executed, int returned,
                              const std::string& heroKey = "ab", const std::string& captive = "",
                              const std::string& recall = "null") {
        // A row carries two clocks: `executed` of 60 seconds for the way out and `returned` of 50
        // for the way back. `recall` is pasted in unquoted, so it must be JSON itself, either null
        // or an object with x and y. An empty `captive` means that no hero was taken. The user
        // names do not follow the ids: the attacker is called "rival" even when that is the
        // player.
        return R"({"_id":")" + id + R"(","state":)" + std::to_string(state) + R"(,"attacker_id":")" + attacker +
               R"(","defender_id":")" + defender + R"(","execution_time":)" + std::to_string(executed) +
               R"(,"total_time":60,"return_time":)" + std::to_string(returned) +
               R"(,"total_return_time":50,"defender_hero_stat_key":")" + captive + R"(","recall_xy":)" + recall +
               R"(,"attackerkingdomview":{"center_x":110,"center_y":200},)"
               R"("defenderkingdomview":{"center_x":100,"center_y":200},"attackeruserdetail":{"username":"rival"},)"
               R"("defenderuserdetail":{"username":"veteran"},"userherodetails":{"level":4,"herostatdata":)"
               R"({"stats_key":")" +
               heroKey + R"(","hero_name":"Brenna"}},"attackerallianceinfo":null})";
    }
    static std::string List(const std::vector<std::string>& rows) {
        std::string json = R"({"success":true,"data":[)";
        for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
        return json + "]}";
    }
    // Needs a running march, since the lookup is not checked here.
    std::size_t Buttons(const std::string& id) const {
        return March(id)->timerToDestroy->GetComponent<core::TimerScript>()->buttons.size();
    }
};

TEST_F(RestoreTest, EachAttackRowComesBackByItsStateAndSide) {
    // States 1, 3 and 4 are covered for the player's own marches, 1 and 3 for those against the
    // player. "others" belongs to two strangers, and "nine" is the player's own but in a state
    // that restores nothing.
    MarchRestores::ActiveAttackData(List({
        Attack("out", 1, "u_me", "u_x", 20, 0),
        Attack("in", 1, "u_x", "u_me", 15, 0),
        Attack("back", 3, "u_me", "u_x", 60, 10, "ab", "cd"),
        Attack("hit", 3, "u_x", "u_me", 60, 5),
        Attack("turned", 4, "u_me", "u_x", 60, 5, "ab", "", R"({"x":104,"y":201})"),
        Attack("others", 1, "u_x", "u_y", 0, 0),
        Attack("nine", 9, "u_me", "u_x", 0, 0),
    }));
    ASSERT_NE(March("out"), nullptr);
    EXPECT_EQ(March("out")->marchType, MarchTimerTypes::AttackTimerForAttacker);
    // The label takes the defender's name from the row, which is "veteran" here although the
    // player is the attacker.
    EXPECT_EQ(March("out")->uiData, "Attacking veteran");
    // 60 - 20 = 40, counted on the outward clock.
    EXPECT_EQ(March("out")->timeDuration - March("out")->executedTime, 40);
    EXPECT_EQ(Buttons("out"), 2u);
    // The empty captive key is left out rather than stored as a second, blank entry.
    EXPECT_EQ(March("out")->user_hero_stats_key_arr, (std::vector<std::string>{"ab"}));

    ASSERT_NE(March("in"), nullptr);
    EXPECT_EQ(March("in")->marchType, MarchTimerTypes::AttackTimerForDefender);
    EXPECT_EQ(March("in")->uiData, "Getting attack from rival");
    EXPECT_EQ(Buttons("in"), 0u);
    ASSERT_TRUE(tower->HasWarning("in"));
    // 60 - 15 = 45 seconds until the rival arrives.
    EXPECT_EQ(tower->watchTowerDataHolder.at("in").arrivalTime, "45");
    EXPECT_EQ(tower->watchTowerDataHolder.at("in").heroName, "Brenna");

    ASSERT_NE(March("back"), nullptr);
    EXPECT_EQ(March("back")->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
    EXPECT_EQ(March("back")->attackerCoordinates, glm::ivec2(100, 200)) << "from the target home";
    // 50 - 10 = 40 on the return clock. The outward clock stands at 60 of 60, so reading that one
    // would leave nothing.
    EXPECT_EQ(March("back")->timeDuration - March("back")->executedTime, 40);
    EXPECT_TRUE(Marker(*March("back"))->prison->ActiveSelf()) << "two keys: a captive comes along";
    EXPECT_EQ(Buttons("back"), 1u);

    ASSERT_NE(March("hit"), nullptr);
    EXPECT_EQ(March("hit")->marchType, MarchTimerTypes::ReturnAttackTimerForDefender);
    // This row has one hero key and no captive, so the wagon stays hidden.
    EXPECT_FALSE(Marker(*March("hit"))->prison->ActiveSelf());

    ASSERT_NE(March("turned"), nullptr);
    // The recall cell takes the place of the target's cell (100, 200) as the start of the way
    // home.
    EXPECT_EQ(March("turned")->attackerCoordinates, glm::ivec2(104, 201)) << "home from where it turned";

    EXPECT_EQ(March("others"), nullptr);
    EXPECT_EQ(March("nine"), nullptr);
    // Five of the seven rows became timers; the stranger's and the one in state 9 did not.
    EXPECT_EQ(timers->timerDataDic.size(), 5u);
}

TEST_F(RestoreTest, AnAttackWhoseTimeIsUpMakesNoTimerYetItsWarningComesAndGoes) {
    // One-character keys count as none.
    MarchRestores::ActiveAttackData(List({Attack("late", 1, "u_x", "u_me", 60, 0, "a", "b")}));
    EXPECT_EQ(March("late"), nullptr);
    // The warning is raised although 60 of 60 seconds are gone and no timer is made, so the two do
    // not depend on each other.
    EXPECT_TRUE(tower->HasWarning("late"));
    // The same id on its way home, with 50 of 50 seconds gone. No timer comes of it either, but
    // the row still takes the warning away.
    MarchRestores::ActiveAttackData(List({Attack("late", 3, "u_x", "u_me", 60, 50)}));
    EXPECT_FALSE(tower->HasWarning("late"));
    EXPECT_EQ(March("late"), nullptr);
    EXPECT_EQ(LinesShown(), 0u);
}

TEST_F(RestoreTest, ARowWhoseIdRunsAlreadyLeavesThatTimerAsItIs) {
    MarchRestores::ActiveAttackData(List({Attack("in", 1, "u_x", "u_me", 15, 0)}));
    // 60 - 15 = 45 seconds are left. Had the second list been applied, 60 - 50 = 10 would remain.
    const std::int64_t left = March("in")->timeDuration - March("in")->executedTime;
    MarchRestores::ActiveAttackData(List({Attack("in", 1, "u_x", "u_me", 50, 0)}));
    EXPECT_EQ(March("in")->timeDuration - March("in")->executedTime, left);
    EXPECT_EQ(LinesShown(), 1u);
    // The repeated row must not add a second warning either.
    EXPECT_EQ(tower->watchTowerDataHolder.size(), 1u);
}

TEST_F(RestoreTest, ScoutingsComeBackOnBothSidesWhateverTheirElapsedTime) {
    // The outward clock is spent, 30 of 30, while the return clock stands at 4 of 30. A row in
    // state 1 therefore has nothing left and one in state 3 has 26 seconds.
    const auto row = [](const std::string& id, int state, const std::string& owner, const std::string& other) {
        return R"({"_id":")" + id + R"(","state":)" + std::to_string(state) + R"(,"user_id":")" + owner +
               R"(","other_user_id":")" + other +
               R"(","execution_time":30,"total_time":30,"return_time":4,"total_return_time":30,)"
               R"("attackerkingdomview":{"center_x":1,"center_y":2},"defenderkingdomview":{"center_x":3,"center_y":4},)"
               R"("attackeruserdetail":{"username":"A"},"defenderuserdetail":{"username":"D"}})";
    };
    // Two states for each side: s1 and s3 are the player's own scoutings, s2 and s4 those of a
    // stranger at the player's kingdom.
    MarchRestores::ActiveScoutData(List({row("s1", 1, "u_me", "u_x"), row("s2", 1, "u_x", "u_me"),
                                         row("s3", 3, "u_me", "u_x"), row("s4", 3, "u_x", "u_me")}));
    // s1 had nothing left and ended at once; the scouted one's warning stays until its way home is restored.
    EXPECT_EQ(March("s1"), nullptr);
    EXPECT_TRUE(tower->HasWarning("s2"));
    ASSERT_NE(March("s3"), nullptr);
    EXPECT_EQ(March("s3")->uiData, "Returning after scouting D");
    EXPECT_EQ(March("s3")->masterMarchType, EnumData::MarchMasterTypes::Scout);
    // This name picks the line template from the fixture's pool, whose entries are named after the
    // enum values.
    EXPECT_EQ(March("s3")->guideLinePoolElementName, "ScoutingCrow");
    EXPECT_EQ(Buttons("s3"), 1u);
    ASSERT_NE(March("s4"), nullptr);
    // The scouted side gets its own wording and the scout's name, where the scout's bar names the
    // target.
    EXPECT_EQ(March("s4")->uiData, "Got Scouted by A");
    EXPECT_FALSE(tower->HasWarning("s4"));
}

}  // namespace
