// A march request's reply: a time of 0 or a scouting's other message is refused with the request's own words;
// otherwise the march starts with the row's kind and buttons, the request's own steps in their places.
#include <gtest/gtest.h>

#include "marches/march_fixture.h"
#include "marches/march_requests/march_request_table.h"

namespace {

using marches::MarchRequest;
using marches::OnScheduled;
using marches::ScheduledReply;
using marches_test::MarchTest;

class RequestTableTest : public MarchTest {
protected:
    // Fills in a complete stage, so only the time and the message decide whether a reply is
    // refused. A test that starts a second march passes another id, since ids key the registry.
    static ScheduledReply Reply(std::int32_t time, std::string message, std::string id = "r1") {
        ScheduledReply reply{time, std::move(message), {}};
        reply.stage.from = {1, 1};
        reply.stage.to = {4, 5};
        reply.stage.name = "rival";
        reply.stage.id = std::move(id);
        return reply;
    }
};

TEST_F(RequestTableTest, ARefusedReplyShowsTheRequestsOwnWords) {
    struct Case {
        MarchRequest request;
        std::int32_t time;
        std::string message, shown;
    };
    // The wording counts to the letter. At time 0 the message is appended unless it is the
    // request's own success text, so "Busy" appears and "Successfully schedule!" does not. The
    // scouting at time 30 is refused over its message alone: it has "scheduled!" where that
    // request expects "schedule!". The stray spaces belong to the expected texts.
    const Case cases[] = {
        {MarchRequest::AttackingEnemy, 0, "Successfully schedule!", "Attack unsuccessful : total time is 0. "},
        {MarchRequest::AttackingEnemy, 0, "Busy", "Attack unsuccessful : total time is 0. Busy"},
        {MarchRequest::ScoutingEnemy, 0, "Successfully schedule!", "scouting unsuccessful : total time is 0 . "},
        {MarchRequest::ScoutingEnemy, 30, "Successfully scheduled!", "scouting unsuccessful Successfully scheduled!"},
        {MarchRequest::AttackingMonster, 0, "Successfully scheduled!", "Attack unsuccessful : total time is 0 . "},
    };
    for (const Case& c : cases) {
        // The fixture's list grows across cases; emptied here, the comparison below also proves
        // that each refusal shows exactly one popup.
        shown.clear();
        EXPECT_EQ(OnScheduled(c.request, Reply(c.time, c.message)), nullptr);
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    }
    // A refusal must leave nothing behind, neither a timer nor a line.
    EXPECT_TRUE(timers->timerDataDic.empty());
    EXPECT_EQ(LinesShown(), 0u);
}

TEST_F(RequestTableTest, AnAcceptedReplyStartsTheMarchWithTheRowsButtonsAndTheStepsInTheirPlaces) {
    // Each step writes down its place only if the state around it fits, and "late" or "early"
    // otherwise. One comparison of this list therefore checks both the order of the steps and what
    // existed when each ran.
    std::vector<std::string> order;
    marches::ExtraSteps steps;
    steps.beforeBuild = [&] { order.push_back(March("r1") == nullptr ? "before build" : "late"); };
    // The timer is already built here but its id is not yet registered, so a step can still change
    // it first.
    steps.beforeRegister = [&](core::KingdomViewTimerDataUnit&) {
        order.push_back(timers->ContainsTimerID("r1") ? "late" : "before register");
    };
    // Two buttons on the bar show that the row's buttons were added before this step ran.
    steps.afterButtons = [&](core::KingdomViewTimerDataUnit& timer) {
        order.push_back(timer.timerToDestroy->GetComponent<core::TimerScript>()->buttons.size() == 2 ? "after buttons"
                                                                                                     : "early");
    };
    // An attack is accepted with an empty message as long as its time is above 0; the scouting
    // below needs its exact text.
    auto timer = OnScheduled(MarchRequest::AttackingEnemy, Reply(40, ""), steps);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"before build", "before register", "after buttons"}));
    EXPECT_EQ(timer->marchType, EnumData::MarchTimerTypes::AttackTimerForAttacker);
    EXPECT_EQ(timer->uiData, "Attacking rival");
    EXPECT_EQ(timer->timeDuration, 40);
    EXPECT_EQ(timer->executedTime, 0);
    EXPECT_TRUE(shown.empty());

    auto scout = OnScheduled(MarchRequest::ScoutingEnemy, Reply(12, "Successfully schedule!", "r2"));
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->uiData, "Scouting rival");
    // The scouting's row goes to the scouting panel, and the attack running beside it adds none
    // there.
    EXPECT_EQ(RowsIn(timers->scoutingParentTimerHolder), 1u);
}

}  // namespace
