// What a timer marks while it runs and what its removal gives back: the plot and its list, the level badge,
// the building screen's buttons, the alliance lists, the in-building row and the timer panel.
#include <gtest/gtest.h>

#include "core/timers/time_header.h"
#include "core/timers/timer_fixture.h"
#include "core/timers/timer_node_switch.h"
#include "ui/text/marquee_text_manager1.h"

namespace {

using core_test::FakePlot;
using core_test::TimerTest;

class TimerRegistryTest : public TimerTest {};

TEST_F(TimerRegistryTest, APlotStaysWorkingUntilItsLastCityTimerGoes) {
    // Selects the plot the timers run on, so that their removal also concerns the open building
    // screen.
    selectedPlot = "plot_1";
    auto training = Castle("train", 100, 0);
    auto healing = Castle("heal", 100, 0);
    int screenCalls = 0;
    // Only the training timer gets a listener, so the count of 1 below comes from its own removal.
    training->functionToInvokeIfScreenOpen.Add([&] { ++screenCalls; });
    timers->AddTimerMaster(training);
    timers->AddTimerMaster(healing);
    FakePlot& plot = plots["plot_1"];
    // The identifiers stand in the order in which the timers were added.
    EXPECT_EQ(plotTimers.GetTimerIdRunningOnPlot("plot_1"), (std::vector<std::string>{"train", "heal"}));
    EXPECT_TRUE(plot.productive);
    EXPECT_EQ(plot.badge->color, training->buildingLevelTintColor);
    EXPECT_TRUE(plot.ring->Owner().ActiveSelf());

    timers->ClearTimerMaster("train");
    EXPECT_EQ(plotTimers.GetTimerIdRunningOnPlot("plot_1"), (std::vector<std::string>{"heal"}));
    EXPECT_TRUE(plot.productive) << "another timer still runs on the plot";
    EXPECT_EQ(plot.badge->color, training->buildingLevelTintColor);
    EXPECT_TRUE(plot.ring->Owner().ActiveSelf());
    // The buttons stay off while healing runs; they come back once, with the plot's last timer.
    EXPECT_EQ(buttonsEnabled, 0);
    EXPECT_EQ(screenCalls, 1) << "its open screen hears of it";

    timers->ClearTimerMaster("heal");
    EXPECT_FALSE(plotTimers.Contains("plot_1"));
    EXPECT_FALSE(plot.productive);
    // The badge returns to plain white once nothing tints it.
    EXPECT_EQ(plot.badge->color, glm::vec4(1.0f));
    EXPECT_FALSE(plot.ring->Owner().ActiveSelf());
    EXPECT_EQ(buttonsEnabled, 1);
    EXPECT_TRUE(timers->timerDataDic.empty());
}

TEST_F(TimerRegistryTest, AConstructionMarksItsPlotAndAnUnknownPlotStillCountsDown) {
    auto building = Base("b1", 10, 0);
    building->isBuildingTimer = true;
    timers->AddTimerMaster(building);
    EXPECT_TRUE(plots["plot_1"].underConstruction);
    EXPECT_TRUE(plots["plot_1"].animation->ActiveSelf());
    timers->ClearTimerMaster("b1");
    EXPECT_FALSE(plots["plot_1"].underConstruction);
    EXPECT_FALSE(plots["plot_1"].animation->ActiveSelf());

    // No such plot exists for this timer. It must still be added, show its time and run out.
    auto lost = Castle("c1", 2, 0, "plot_gone");
    core::TimerScript& row = WithRow(*lost);
    timers->AddTimerMaster(lost);
    EXPECT_EQ(TimeOf(row), "00:02");
    // Nothing removes the timer here: two seconds use up its duration of 2, and the countdown
    // takes it out by itself.
    Advance(2.0);
    EXPECT_FALSE(timers->ContainsTimerID("c1"));
    EXPECT_FALSE(plotTimers.Contains("plot_gone"));
}

TEST_F(TimerRegistryTest, AllianceListsFollowTheirTimers) {
    auto gift = Base("gift", 100, 0);
    gift->isAllianceClaimGiftTimer = true;
    auto toHelp = Base("other", 100, 0);
    toHelp->isAllianceToGiveHelpTimer = true;
    auto own = Base("own", 100, 0);
    own->is_helped = true;
    // Filled in by the test, so for this list only the removal is checked.
    alliance.requestedForHelpTimersIDList = {"own"};
    for (const auto& timer : {gift, toHelp, own}) timers->AddTimerMaster(timer);
    EXPECT_EQ(alliance.toClaimGiftTimerIDsList, (std::vector<std::string>{"gift"}));
    EXPECT_EQ(alliance.toGiveHelpTimerIDsList, (std::vector<std::string>{"other"}));
    // The other removal call must clear the lists as well, and each timer has to leave the list it
    // belongs to.
    for (const char* id : {"gift", "other", "own"}) timers->DeleteTimerWithID(id);
    EXPECT_TRUE(alliance.toClaimGiftTimerIDsList.empty());
    EXPECT_TRUE(alliance.toGiveHelpTimerIDsList.empty());
    EXPECT_TRUE(alliance.requestedForHelpTimersIDList.empty());
}

TEST_F(TimerRegistryTest, AResearchTimerTakesItsBuildingRowAndGivesItBack) {
    auto research = Castle("r1", 50, 0);
    research->objPoolinsideCastle = std::make_shared<core::TimerRowPool>();
    research->objPoolinsideCastle->parent = holder;
    // The key must equal poolinsideCastleElementName below, the name by which the timer asks for
    // its row.
    research->objPoolinsideCastle->rows["BuildingScreenTimerPrefab"] = core::BuildBuildingScreenTimerRow;
    research->poolinsideCastleElementName = "BuildingScreenTimerPrefab";
    research->uiData = "Masonry";
    // Marks the timer as restored, which is why its row starts hidden further down.
    research->isGetAPI = true;
    engine::Object& book = engine::MakeWidget(canvas->Owner(), "Book").Owner();
    // Hidden beforehand, so that finding it active later shows that adding the timer switched it
    // on.
    book.SetActive(false);
    research->researchBookTimerNode = book;
    timers->AddTimerMaster(research);
    engine::Object* row = research->insideCastleTimerObject.TryGet();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(book.ActiveSelf());
    EXPECT_FALSE(row->ActiveSelf()) << "a restored timer's row is made hidden";
    auto& script = row->Require<core::TimerScript>();
    EXPECT_EQ(script._id, "r1");
    ui::MarqueeTextManager1& label = *script.timerTextMarquee;
    EXPECT_EQ(label.toShowstring, "Masonry") << "kept for when the hidden row is shown";
    EXPECT_EQ(research->marqueeTextManagerList.size(), 1u);
    // Showing the row is what puts the kept text into the label.
    row->SetActive(true);
    EXPECT_EQ(label.first->Text(), "Masonry");
    EXPECT_FALSE(label.first->style.markup) << "a label from the server is drawn as it stands";
    EXPECT_EQ(TimeOf(script), "00:50");
    timers->ClearTimerMaster("r1");
    EXPECT_FALSE(label.isAssigned) << "the label is closed with its timer";
    // The row is only marked for destruction and no frame has run, so its label can still be read
    // here.
    EXPECT_TRUE(label.first->Text().empty());
    EXPECT_TRUE(row->PendingDestroy());
    EXPECT_EQ(researchPanelsClosed, 1);
}

TEST_F(TimerRegistryTest, ThePanelClosesWhenItsLastRowGoes) {
    // One row must close the panel on the first removal; two rows must keep it open.
    for (const int rows : {1, 2}) {
        SCOPED_TRACE(rows);
        engine::Object& panel = engine::MakeWidget(canvas->Owner(), "Panel").Owner();
        auto& header = panel.AddComponent<core::TimeHeader>();
        header.timeHeaderSelectionObj = engine::MakeWidget(panel, "Selected").Owner();
        engine::Object& content = engine::MakeWidget(panel, "Content").Owner();
        header.parentContent = content;
        engine::Object& close = engine::MakeWidget(canvas->Owner(), "Close").Owner();
        // The close node's switch lists the panel among the objects to hide, which links
        // closeUINode to this panel.
        close.AddComponent<core::TimerNodeSwitch>().objectsToHide = {panel};
        timers->closeUINode = close;
        std::vector<std::shared_ptr<core::TimerDataUnit>> timers_;
        for (int i = 0; i < rows; ++i) {
            auto timer = Base("row" + std::to_string(i), 100, 0);
            // The row goes under the content node that the header was given as parentContent, so
            // the header can tell which rows are its own.
            WithRow(*timer, &content);
            timer->nodeToExpand = panel;
            // Closed before each add, so the second timer also has to open the panel by itself.
            panel.SetActive(false);
            timers->AddTimerMaster(timer);
            EXPECT_TRUE(panel.ActiveSelf()) << "adding a timer opens its panel";
            timers_.push_back(timer);
        }
        timers->ClearTimerMaster("row0");
        // Checked before the frame: with one row the panel must close although the removed row may
        // still hang under the content.
        EXPECT_EQ(panel.ActiveSelf(), rows > 1);
        Frame();
        // Removes what is left, since the next pass uses "row0" again.
        for (int i = 1; i < rows; ++i) timers->ClearTimerMaster("row" + std::to_string(i));
        Frame();
    }
}

TEST_F(TimerRegistryTest, RemovingATimerTwiceOrAnUnknownOneIsHarmless) {
    auto timer = Castle("t1", 100, 0);
    core::TimerScript& row = WithRow(*timer);
    timers->AddTimerMaster(timer);
    timers->ClearTimerMaster("t1");  // the server's completion event
    timers->DeleteTimerWithID("t1");
    timers->ClearTimerMaster("t1");
    timers->ClearBaseParentTimers("t1");
    timers->DeleteTimerWithID("never");
    EXPECT_TRUE(row.Owner().PendingDestroy());
    // Goes past the timer's 100 seconds, so a countdown that was still running would show itself
    // here.
    Advance(101.0);
    EXPECT_TRUE(timers->timerDataDic.empty());
}

TEST_F(TimerRegistryTest, ABareRemovalLeavesThePlotAndListsAlone) {
    auto timer = Castle("prison", 100, 0);
    WithRow(*timer);
    timers->AddTimerMaster(timer);
    // This call takes away the timer and its row only. The plot stays productive and keeps its
    // entry, unlike after ClearTimerMaster.
    timers->ClearBaseParentTimers("prison");
    EXPECT_FALSE(timers->ContainsTimerID("prison"));
    EXPECT_TRUE(timer->timerToDestroy->PendingDestroy());
    EXPECT_TRUE(plots["plot_1"].productive);
    EXPECT_TRUE(plotTimers.Contains("plot_1"));
}

}  // namespace
