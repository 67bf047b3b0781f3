// The timer requests against the test peer: a cancel, and a city speed-up paid with an owned item, each
// acting only on the server's success and each answer reaching the request that asked for it.
#include <gtest/gtest.h>

#include "core/support/pipeline_fixture.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_coroutiner.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_rebuild.h"

namespace {

// Puts the three timer components on one root object and replaces the hooks around them with
// recorders. A test adds a timer, picks the peer's answer, sends a request and waits for Settle;
// only then does it look at cancelled, used and the timer table.
class TimerRequestsTest : public core_test::PipelineTest {
protected:
    TimerRequestsTest() {
        // These accessors belong to the classes, not to an instance, so what one test installs is
        // still there for the next. Clearing them first drops lambdas that captured an earlier
        // fixture's this.
        core::TimeManager::hooks() = {};
        core::TimeManager::builders() = {};
        core::CastleSpeedUp::hooks() = {};
        engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("[Timers]");
        timers = &root.AddComponent<core::TimeManager>();
        root.AddComponent<core::TimerCoroutiner>();
        speedUp = &root.AddComponent<core::CastleSpeedUp>();
        core::TimeManager::hooks().findPlot = [](const std::string& plot) -> std::optional<core::TimerPlotParts> {
            if (plot != "plot_1") return std::nullopt;
            return core::TimerPlotParts{};
        };
        core::TimeManager::hooks().CancelBuildingUpgradation = [this](const std::string& plot) {
            cancelled.push_back(plot);
        };
        // The new timer gets its times from the rebuild record, and its uiData from buildingID, so
        // a test can tell a rebuilt timer by both. plot_id is left unset here.
        core::TimeManager::builders().GetBuildingTimerData = [](const core::TimerRebuild& rebuild) {
            auto timer = std::make_shared<core::TimerDataUnit>();
            timer->timerDicID = rebuild.timerDicID;
            timer->timeDuration = rebuild.totalTime;
            timer->executedTime = rebuild.executionTime;
            timer->isBuildingTimer = true;
            timer->uiData = rebuild.buildingID;
            return timer;
        };
        // any_cast by value throws when the type differs, so packData must hold a std::string. A
        // bare literal would be stored as const char* and throw here, which is why the tests wrap
        // it.
        core::CastleSpeedUp::hooks().shopIdOf = [](const std::any& pack) { return std::any_cast<std::string>(pack); };
        core::CastleSpeedUp::hooks().OnItemUsed = [this](const std::any& pack, std::int32_t quantity) {
            used.push_back(std::any_cast<std::string>(pack) + " x" + std::to_string(quantity));
        };
        loop.Frame();
    }
    // AnswerWith changes a static that outlives the fixture, so the peer's root address is put
    // back for whatever test runs next.
    ~TimerRequestsTest() override { StringConstants::PRODUCTION_BASE_URL = peer->Http("/"); }

    // Requests from now on get this answer; the client's own path rides on as a query value.
    static void AnswerWith(std::string_view body) { StringConstants::PRODUCTION_BASE_URL = Answer(body) + "&path="; }

    // Each timer gets the same plot, the one findPlot knows, so two buildings in one test differ
    // only by their timer id.
    void AddBuilding(const std::string& id) {
        auto timer = std::make_shared<core::TimerDataUnit>();
        timer->timerDicID = id;
        timer->plot_id = "plot_1";
        timer->timeDuration = 600;
        timer->uiData = "Farm";
        timer->isBuildingTimer = true;
        timers->AddTimerMaster(timer);
    }
    // The total is fixed at 600, the duration AddBuilding sets, so an executed value of 600 means
    // a finished timer and anything less a running one.
    static std::string SpedUp(const std::string& id, int executed) {
        return R"({"success":true,"message":"","timer_id":")" + id + R"(","total_time":600,"execution_time":)" +
               std::to_string(executed) + R"(,"timer_type":"Building"})";
    }

    // Both point at components of the [Timers] object; the fixture does not own them.
    core::TimeManager* timers = nullptr;
    core::CastleSpeedUp* speedUp = nullptr;
    std::vector<std::string> cancelled;
    // One entry for each OnItemUsed call, such as "speedup_1h x2", so an item used twice shows up
    // as a second entry.
    std::vector<std::string> used;
};

TEST_F(TimerRequestsTest, ACancelUndoesTheUpgradeOnlyWhenTheServerAgrees) {
    const struct {
        const char* body;
        bool undone;
    } cases[] = {{R"({"success":true,"message":""})", true}, {R"({"success":false,"message":"Too late"})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        cancelled.clear();
        AddBuilding("b1");
        AnswerWith(c.body);
        timers->CancelTimer("b1", "BuildingConstruction");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(cancelled, c.undone ? std::vector<std::string>{"plot_1"} : std::vector<std::string>{});
        EXPECT_EQ(timers->ContainsTimerID("b1"), !c.undone);
        // A refused cancel leaves b1 in the table, so each round removes it and the cases do not
        // depend on their order.
        timers->ClearTimerMaster("b1");
    }
}

// Covers both outcomes of a granted speed-up: at 500 of 600 the timer is replaced by one built
// from the answer, at 600 of 600 it is removed.
TEST_F(TimerRequestsTest, ASpeedUpTakesTheItemAndRebuildsTheTimerFromTheAnswer) {
    AddBuilding("b1");
    AnswerWith(SpedUp("b1", 500));
    speedUp->castleViewSpeedUp(
        core::SpeedUpData{.timerID = "b1", .type = "SpeedUp", .quantity = 2, .packData = std::string("speedup_1h")});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(used, (std::vector<std::string>{"speedup_1h x2"}));
    auto timer = timers->Find("b1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->executedTime, 500);
    // The answer names no building, so "Farm" can only have been carried over from the timer that
    // was replaced.
    EXPECT_EQ(timer->uiData, "Farm");

    AnswerWith(SpedUp("b1", 600));
    speedUp->castleViewSpeedUp(core::SpeedUpData{.timerID = "b1", .quantity = 1, .packData = std::string("x")});
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(timers->ContainsTimerID("b1")) << "finished: the server's completion event follows";
}

TEST_F(TimerRequestsTest, ARefusedSpeedUpUsesNoItemAndLeavesTheTimerRunning) {
    AddBuilding("b1");
    auto before = timers->Find("b1");
    AnswerWith(R"({"success":false,"message":"Not enough items"})");
    speedUp->castleViewSpeedUp(core::SpeedUpData{.timerID = "b1", .quantity = 1, .packData = std::string("x")});
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(used.empty());
    // Compares pointers, so a timer rebuilt with equal values would fail too: the refusal must
    // leave the very same timer in place.
    EXPECT_EQ(timers->Find("b1"), before);
    EXPECT_EQ(InfoText(), "Not enough items");
}

TEST_F(TimerRequestsTest, TwoSpeedUpsInFlightEachHearTheirOwnAnswer) {
    AddBuilding("b1");
    AddBuilding("b2");
    AnswerWith(SpedUp("b1", 100));
    speedUp->castleViewSpeedUp(core::SpeedUpData{.timerID = "b1", .quantity = 1, .packData = std::string("a")});
    // The answer is switched while the first request is still open. This holds only because a
    // request keeps the address it was sent with, so b1 still hears 100 and b2 hears 200.
    AnswerWith(SpedUp("b2", 200));
    speedUp->castleViewSpeedUp(core::SpeedUpData{.timerID = "b2", .quantity = 3, .packData = std::string("b")});
    ASSERT_TRUE(Settle());
    // The two answers may arrive in either order, so the record is sorted before it is compared.
    std::sort(used.begin(), used.end());
    EXPECT_EQ(used, (std::vector<std::string>{"a x1", "b x3"}));
    EXPECT_EQ(timers->Find("b1")->executedTime, 100);
    EXPECT_EQ(timers->Find("b2")->executedTime, 200);
}

}  // namespace
