// The training screen: the quantity by slider, typing and steps against the capacity, the buttons' rules, the
// training's answer, the start-up restore and the completion push.
#include <gtest/gtest.h>

#include "army/support/army_fixture.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace {

// Drives the troop manager directly through its widgets and answer handlers, with server replies
// given as JSON text, so no server is needed. Each test starts with the screen open on urban_1 and
// plentiful stocks. Quantity tests write to the field or slider and then read back the field, the
// slider and currentlySelectedTroops, which have to agree. Timer tests hand in an answer or push
// and look at the shared timer store and the plot's busy flag. The selected plot is state that
// carries over from opening the screen to the later answers.
class TroopTrainingTest : public army_test::ArmyTest {
protected:
    // The base runs first because it creates the manager and places the buildings. The stocks are
    // filled before the screen opens, so cost closes no button at the start: even a full barracks
    // of 1000 spearmen needs only 40 x 1000 = 40,000 food.
    void SetUp() override {
        ArmyTest::SetUp();
        resources->foodValue = resources->woodValue = resources->stoneValue = 1'000'000;
        resources->oreValue = resources->silverValue = 1'000'000;
        resources->goldValue = 1'000'000;
        OpenOn("urban_1", "infantry_peasants");
    }
    // Setting the text alone is not the whole edit; the manager's end-of-edit call applies the
    // limits. The text is read back afterwards because that call may rewrite it, as "5000" becomes
    // "1000".
    std::string Typed(const std::string& text) {
        troops->troopInputField->SetText(text);
        troops->EditAndExitTroopAmount();
        return troops->troopInputField->Text();
    }
    float Slider() const { return troops->troopSlider->Value(); }
    bool TrainOn() const { return troops->trainTroopButton->Interactable(); }
    bool InstantOn() const { return troops->instantTrainTroopButton->Interactable(); }
    std::shared_ptr<core::TimerDataUnit> Timer(const std::string& id) const { return timers->Find(id); }
};

TEST_F(TroopTrainingTest, TheQuantityKeepsBetweenOneAndTheCapacity) {
    EXPECT_EQ(troops->troopInputField->Text(), "1");
    EXPECT_EQ(troops->foodRequiredText->Text(), "40");
    EXPECT_EQ(troops->goldRequiredText->Text(), "Gold 1");
    EXPECT_EQ(troops->totalTimeRequiredText->Text(), "00:02");
    // The far end of the slider is the whole capacity of 1000: food is 40 x 1000, shown as 40K,
    // and time is 2 x 1000 = 2000 seconds, which is 33:20.
    troops->troopSlider->SetValue(1.0f);
    EXPECT_EQ(troops->currentlySelectedTroops, 1000);
    EXPECT_EQ(troops->foodRequiredText->Text(), "40K");
    EXPECT_EQ(troops->totalTimeRequiredText->Text(), "33:20");

    struct Case {
        const char* typed;
        const char* shown;
        float slider;
    };
    // The slider's start stands for one troop, not none, so its position is (count - 1) /
    // (capacity - 1). For 300 of 1000 that is 299 / 999.
    const Case cases[] = {
        {"5000", "1000", 1.0f}, {"300", "300", 299.0f / 999.0f},
        {"0", "1", 0.0f},  // fewer than one comes up to one
        {"-20", "1", 0.0f},     {"1", "1", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Typed(c.typed), c.shown) << c.typed;
        EXPECT_NEAR(Slider(), c.slider, 1e-6f) << c.typed;
        EXPECT_EQ(std::to_string(troops->currentlySelectedTroops), c.shown) << c.typed;
    }
    // The loop ended on 1, so 300 is typed first; otherwise a fall back to the last quantity would
    // look the same as a fall back to the minimum.
    Typed("300");
    EXPECT_EQ(Typed("lots"), "300") << "text that is no whole number gives the last quantity back";

    troops->troopInputField->SetText("1");
    troops->SubtractOneTroop();
    EXPECT_EQ(troops->troopInputField->Text(), "1");
    troops->PlusOneTroop();
    EXPECT_EQ(troops->troopInputField->Text(), "2");
    // The selected quantity was 2 before this line, so ending on 1000 shows that the step works
    // from the field's text: 1000 + 1 is held to 1000.
    troops->troopInputField->SetText("1000");
    troops->PlusOneTroop();
    EXPECT_EQ(troops->troopInputField->Text(), "1000") << "plus, then the capacity";
}

// With a capacity of one, (count - 1) / (capacity - 1) would be 0 / 0, which is not a number. The
// slider has to rest at 0 instead, and the quantity has to stay 1 whatever is typed.
TEST_F(TroopTrainingTest, ACapacityOfOneKeepsTheSliderAtItsStart) {
    SetCapacity("Barracks", 1);
    OpenOn("urban_1", "infantry_peasants");
    EXPECT_EQ(Typed("1"), "1");
    EXPECT_EQ(Slider(), 0.0f);
    EXPECT_EQ(Typed("3"), "1");
    troops->troopSlider->SetValue(0.0f);
    EXPECT_EQ(troops->currentlySelectedTroops, 1);
}

TEST_F(TroopTrainingTest, TheButtonsFollowTheTierAndTheUnreducedCosts) {
    EXPECT_TRUE(TrainOn());
    EXPECT_TRUE(InstantOn());
    resources->foodValue = 30;  // short of one spearman's food
    // Writing a stock directly does not refresh the buttons; moving the slider makes the screen
    // weigh the costs again.
    troops->troopSlider->SetValue(0.5f);
    EXPECT_FALSE(TrainOn());
    EXPECT_TRUE(InstantOn()) << "gold alone decides Instant";
    resources->goldValue = 0;
    // A position other than 0.5 is needed, since setting a slider to the value it already has
    // raises no change.
    troops->troopSlider->SetValue(0.6f);
    EXPECT_FALSE(InstantOn());

    // Both stocks are restored so that the missing lesson alone can close the buttons below.
    resources->foodValue = resources->goldValue = 1'000'000;
    OpenOn("urban_1", "infantry_commoners");  // tier II waits on its lesson
    EXPECT_FALSE(TrainOn());
    EXPECT_FALSE(InstantOn());
    EXPECT_NE(troops->lockedText->Text(), "");
    OpenOn("special_1", "traps_peasants");  // every trap tier does
    EXPECT_FALSE(InstantOn());
    troops->troopSlider->SetValue(1.0f);
    EXPECT_EQ(troops->currentlySelectedTroops, 200) << "the wall's trap capacity";
}

TEST_F(TroopTrainingTest, AUsualTrainingRunsOnItsPlotAndARefusalStartsNothing) {
    troops->OnTroopsScheduledToAdd(R"({"success":false,"message":"This building is already training."})",
                                   EnumData::TypeAction::usual);
    EXPECT_TRUE(timers->timerDataDic.empty());
    // This answer names no plot, so the timer's urban_1 has to come from the plot selected when
    // the screen was opened.
    troops->OnTroopsScheduledToAdd(R"({"success":true,"message":"","data":{"_id":"tr_1",
        "troop_statistics_id":"infantry_peasants","total_troops_count":10,"total_time":20}})",
                                   EnumData::TypeAction::usual);
    const auto timer = Timer("tr_1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->uiData, "Training X10 Spearman");
    EXPECT_EQ(timer->plot_id, "urban_1");
    EXPECT_TRUE(city->FindPlot("urban_1")->isCurrentlyProductive);
    const auto* castle = core::AsCastle(*timer);
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->troopCount, 10);
    EXPECT_EQ(castle->castleTimerTypes, EnumData::CastleViewTimer::TroopTraining);

    city->currentlySelected_plot_data = nullptr;  // an open screen would fetch its counts again
    // No plot is selected now, yet urban_1 is released, so finishing a training must not depend on
    // the current selection.
    troops->OnTrainingUpdateSocketResponse(R"({"timer_id":"tr_1","troop_id":"infantry_peasants"})");
    EXPECT_EQ(Timer("tr_1"), nullptr);
    EXPECT_FALSE(city->FindPlot("urban_1")->isCurrentlyProductive);
    troops->OnTrainingUpdateSocketResponse(R"({"timer_id":"tr_1"})");  // again: only logged
    // No check follows the repeated push or the unreadable one: the test asks only that both calls
    // return normally.
    troops->OnTrainingUpdateSocketResponse("not json");
}

TEST_F(TroopTrainingTest, TheStartUpRestoresRunningTrainingsOnce) {
    const std::string running = R"({"success":true,"message":"","data":[
        {"_id":"tr_a","troop_statistics_id":"calvary_peasants","total_troops_count":4,"total_time":40,
         "execution_time":10,"helped_count":1,"is_helped":true,"userbuildingdata":{"plot_id":"urban_1"}},
        {"_id":"tr_b","troop_statistics_id":"traps_peasants","total_troops_count":2,"total_time":30,
         "execution_time":30,"userbuildingdata":{"plot_id":"special_1"}}]})";
    // An answer with this message is ignored although it reports success and carries a row, and so
    // is a failed answer with data. Both come before the real answer, while the timer store can
    // still be checked for being empty.
    troops->TroopOnGoingTrainings(R"({"success":true,"message":"No any timmer running yet!","data":[
        {"_id":"tr_x","total_time":40,"userbuildingdata":{"plot_id":"urban_1"}}]})");
    troops->TroopOnGoingTrainings(R"({"success":false,"data":[{"_id":"tr_y","total_time":40}]})");
    EXPECT_TRUE(timers->timerDataDic.empty());
    troops->TroopOnGoingTrainings(running);
    troops->TroopOnGoingTrainings(running);  // "Key already exists": one timer
    ASSERT_EQ(timers->timerDataDic.size(), 1u);
    const auto timer = Timer("tr_a");
    ASSERT_NE(timer, nullptr);
    // Duration and elapsed time are kept apart: 40 seconds in total less 10 already run leaves 30.
    // For tr_b, 30 less 30 leaves nothing to time.
    EXPECT_EQ(timer->timeDuration - timer->executedTime, 30);
    EXPECT_EQ(timer->_received_help_count, 1);
    EXPECT_TRUE(timer->is_helped);
    EXPECT_EQ(Timer("tr_b"), nullptr) << "a training whose time is spent starts no timer";
    const auto* castle = core::AsCastle(*timer);
    ASSERT_NE(castle, nullptr);
    EXPECT_FALSE(castle->insideCastleTimerObject->ActiveSelf()) << "restored rows start hidden";
    // The plot selected in SetUp is urban_1, the one tr_a runs on, so this opening reveals that
    // timer's row.
    troops->OpenTroopScreenUI();
    EXPECT_TRUE(castle->insideCastleTimerObject->ActiveSelf()) << "opening the plot's screen shows it";
}

}  // namespace
