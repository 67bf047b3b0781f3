// A march made again under its id: the rebuild keeps the march and its hooks and takes its buttons from the two
// flags, ends a march with nothing left; a teleport notice re-aims only the march it names, of the kind it says.
#include <gtest/gtest.h>

#include "marches/march_fixture.h"
#include "marches/march_lines/teleport_notice.h"
#include "marches/march_timers/march_rebuild.h"

namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using marches::MarchRebuild;
using marches_test::MarchTest;

class RebuildTest : public MarchTest {
protected:
    // Registers a march from (0, 0) to (10, 0) with 10 of its 100 seconds gone. The two hero keys
    // matter: the second one is what makes the prison wagon show.
    void Start(const std::string& id, MarchTimerTypes kind, MarchMasterTypes family) {
        timers->AddTimerMaster(Make(kind, family, id, {0, 0}, {10, 0}, 100, 10, std::vector<std::string>{"a1", "b2"}));
    }
    // Writes the reply a rebuild reads. The flags go in as bare JSON booleans and the times as
    // numbers, so Times("m1", 80, 30, true, false) ends in "showSpeedUp":true,"showRecall":false.
    static std::string Times(const std::string& id, int total, int executed, bool speedUp, bool recall) {
        return R"({"success":true,"data":{"_id":")" + id + R"(","total_time":)" + std::to_string(total) +
               R"(,"execution_time":)" + std::to_string(executed) + R"(,"showSpeedUp":)" +
               (speedUp ? "true" : "false") + R"(,"showRecall":)" + (recall ? "true" : "false") + "}}";
    }
    // Dereferences the march unchecked, so the id must be running.
    std::size_t Buttons(const std::string& id) const {
        return March(id)->timerToDestroy->GetComponent<core::TimerScript>()->buttons.size();
    }
};

TEST_F(RebuildTest, TheMarchKeepsItsRouteAndHooksAndTakesItsButtonsFromTheFlags) {
    Start("m1", MarchTimerTypes::AttackTimerForAttacker, MarchMasterTypes::Attack);
    int pressed = 0;
    // Set once, before the three rebuilds, so the press after the loop shows that the hook passed
    // through each of them.
    March("m1")->onUseSeedUp = [&](const core::SpeedUpData&) { ++pressed; };
    // Each flag that is set accounts for one button, giving 2, 1 and 0. The last turn also shows
    // that a march without buttons still runs.
    for (const auto& [speedUp, recall, buttons] :
         {std::tuple{true, true, 2u}, std::tuple{true, false, 1u}, std::tuple{false, false, 0u}}) {
        MarchRebuild::updateKingdomViewTimer(Times("m1", 80, 30, speedUp, recall));
        ASSERT_NE(March("m1"), nullptr);
        EXPECT_EQ(March("m1")->timeDuration, 80);
        EXPECT_EQ(March("m1")->executedTime, 30);
        EXPECT_EQ(March("m1")->defenderCoordinates, glm::ivec2(10, 0));
        EXPECT_EQ(March("m1")->uiData, "Attacking Torvald");
        EXPECT_EQ(Buttons("m1"), buttons);
        EXPECT_TRUE(Marker(*March("m1"))->prison->ActiveSelf()) << "two keys, the second not empty";
    }
    March("m1")->onUseSeedUp({});
    EXPECT_EQ(pressed, 1) << "the old speed-up hook carried over";
    Frame();
    // Three rebuilds must leave one line, not one for each build.
    EXPECT_EQ(LinesShown(), 1u);
    // With 80 of 80 seconds gone nothing is left, and the march ends although both flags still ask
    // for buttons.
    MarchRebuild::updateKingdomViewTimer(Times("m1", 80, 80, true, true));
    EXPECT_EQ(March("m1"), nullptr);
    // This reply has 70 seconds left but names no running march, so it must not start one.
    MarchRebuild::updateKingdomViewTimer(Times("nothing", 80, 10, true, true));
    Frame();
    EXPECT_EQ(LinesShown(), 0u);
}

TEST_F(RebuildTest, ATeleportNoticeReAimsOnlyTheMarchItNamesAndOnlyOfItsKind) {
    Start("a", MarchTimerTypes::AttackTimerForAttacker, MarchMasterTypes::Attack);
    Start("s", MarchTimerTypes::ScoutingTimerForAttacker, MarchMasterTypes::Scout);
    // Every notice moves the target to (40, 50) and carries new times, 20 of 90 seconds gone. Only
    // the id and the type vary.
    const auto notice = [](const std::string& id, const std::string& type) {
        marches::TeleportNotice::OnDefenderTeloportingListener(R"({"timer_id":")" + id +
                                                               R"(","defender_x":40,"defender_y":50,"type":")" + type +
                                                               R"(","total_time":90,"execution_time":20})");
    };
    // Both ids are running, so the type alone holds these notices back: the first names a scouting
    // for an attack, the second a way home for a scouting still on its way out.
    notice("a", "ScoutingMarch");
    notice("s", "ScoutingReturnMarch");
    EXPECT_EQ(March("a")->defenderCoordinates, glm::ivec2(10, 0));
    EXPECT_EQ(March("s")->defenderCoordinates, glm::ivec2(10, 0));
    notice("a", "SoloAttackMarch");
    ASSERT_NE(March("a"), nullptr);
    EXPECT_EQ(March("a")->attackerCoordinates, glm::ivec2(0, 0));
    EXPECT_EQ(March("a")->defenderCoordinates, glm::ivec2(40, 50));
    // 90 - 20 = 70, the notice's own times; the march began with 90 seconds left.
    EXPECT_EQ(March("a")->timeDuration - March("a")->executedTime, 70);
    // The notice carries neither button flag, so the march rebuilt from it has no buttons.
    EXPECT_EQ(Buttons("a"), 0u);
    // The marker must be re-aimed along with the timer's data, or the figure would still head for
    // the old cell.
    EXPECT_EQ(Marker(*March("a"))->finalPos, glm::vec2(40, 50));
    EXPECT_EQ(March("s")->defenderCoordinates, glm::ivec2(10, 0)) << "the other march stays aimed";
}

}  // namespace
