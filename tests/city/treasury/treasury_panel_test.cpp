// The treasury's panel: the amount's corrections and the payout it shows, when Invest may be pressed, and what
// the fetch, the completion push and a refused deposit do to it.
#include <gtest/gtest.h>

#include "city/support/city_fixture.h"
#include "city/treasury/treasury_layout.h"
#include "city/treasury/treasury_manager_deux.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "engine/render/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "ui/kit/tabs.h"

namespace {

// Fixture with a level 1 treasury on urban_1, its panel built and the plot selected. Gold is far
// above the deposit cap, so the stock limits nothing until a test lowers it.
class TreasuryPanelTest : public city_test::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Level 1 takes up to 1000 gold at 5 % a year.
        city->buildingInfoDicRarid.at(city::BuildingLevelBuildingIDKey(1, "Treasury")).modParamList = {
            {"m0", "Maximum_Deposit", 1000, "gold", ""}, {"m1", "Interest_Rate", 5, "%", ""}};
        // The building is placed after the table entry is changed and before it is looked up
        // below, since its world object exists only from here on.
        Place({Record("ub_t", "Treasury", "urban_1", 1)});
        treasury = city::TreasuryManagerDeux::instance.TryGet();
        ASSERT_NE(treasury, nullptr);
        engine::Object* building = city->GetBuildingWorldGameObjectFromPlotID("urban_1");
        ASSERT_NE(building, nullptr);
        // The building template has no animator, so one is added and linked here; the deposit
        // tests read its enabled state.
        animator = &building->AddComponent<engine::Animator>();
        building->GetComponent<city::LevelHolders>()->eventAnimation = *animator;
        engine::Object& panel = engine::MakeWidget(*screen, "Treasury Panel").Owner();
        city::BuildTreasuryPanel(panel, *treasury);
        resources->goldValue = 12000;
        city->currentlySelected_plot_data = city->FindPlot("urban_1");
        // Fills the panel for the plot and sets the figures, such as cap and rate, that the first
        // test reads.
        treasury->SetModPanelText("urban_1");
        Frame();
    }
    // Imitates a player's input: the text is set, the end of editing is reported by hand, and the
    // field's text is returned after any correction.
    std::string Typed(const std::string& text) {
        treasury->amountField->SetText(text);
        treasury->OnValueAmountEditEnd();
        return treasury->amountField->Text();
    }
    bool InvestOn() const { return treasury->investButton->Interactable(); }

    city::TreasuryManagerDeux* treasury = nullptr;
    engine::Animator* animator = nullptr;
};

// Covers the chain from typed text to corrected amount, payout and button. Interest for three days
// on 1000 gold at 5 % a year is about 0.41, and the payout is rounded up to a whole coin, giving
// 1001.
TEST_F(TreasuryPanelTest, TheAmountIsHeldToTheCapAndTheDaysAndThePayoutIsRoundedUp) {
    EXPECT_EQ(treasury->interestRateText->Text(), "5%");
    EXPECT_EQ(treasury->goldCapText->Text(), "1000");
    EXPECT_EQ(treasury->collectGoldText->Text(), "No gold to collect");
    EXPECT_FALSE(InvestOn());
    struct Case {
        const char* typed;
        const char* kept;
        const char* payout;  // at 3 days
        bool invest;
    };
    // Even a single coin pays 2, because any interest at all pushes the sum past 1 before it is
    // rounded up.
    const Case cases[] = {
        {"1000", "1000", "1001", true},  // a = 1000.41
        {"5000", "1000", "1001", true},  // at or above the cap: the cap
        {"250", "250", "251", true},
        {"0", "1", "2", true},  // zero or less: one
        {"-7", "1", "2", true},
        {"-", "-", "", false},  // no whole number: as good as empty
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        // The text is cleared before each case; otherwise the payout of the case before could
        // stand where none is expected.
        treasury->goldAmountGettableText->SetText("");
        EXPECT_EQ(Typed(c.typed), c.kept) << c.typed;
        EXPECT_EQ(treasury->goldAmountGettableText->Text(), c.payout) << c.typed;
        EXPECT_EQ(InvestOn(), c.invest) << c.typed;
    }
    Typed("1000");
    // Thirty days bring about 4.11 gold, so the unrounded sum is 1004.11 and the text shows 1005.
    treasury->durationTabs->Select(2);  // 30 days: recomputed, the amount not touched again
    EXPECT_EQ(treasury->timeField, "30");
    EXPECT_EQ(treasury->goldAmountGettableText->Text(), "1005");
    EXPECT_NEAR(treasury->a, 1004.11, 0.01);
    // An index of 3 selects nothing new, and the 30 days chosen before stay.
    treasury->OnValueTimeEditEnd(3);
    EXPECT_EQ(treasury->timeField, "30");
}

TEST_F(TreasuryPanelTest, InvestStaysOffWhileGoldWaitsOrTheStockIsShort) {
    // 800 is under the cap of 1000, so only the stock of 500 can keep the button off.
    resources->goldValue = 500;
    Typed("800");
    EXPECT_FALSE(InvestOn());
    resources->goldValue = 12000;
    // The amount is entered again because the button is decided when editing ends, not when the
    // stock changes.
    Typed("800");
    EXPECT_TRUE(InvestOn());
    // The stock would cover 800 easily; the gold waiting to be collected is what blocks a new
    // deposit.
    treasury->CollectableAmountFromBank(1005, true);
    Typed("800");
    EXPECT_FALSE(InvestOn());
    EXPECT_EQ(treasury->collectGoldText->Text(), "1005");
}

TEST_F(TreasuryPanelTest, TheFetchRebuildsARunningOrWaitingDepositAndTheCompletionPushEndsIt) {
    const std::string running =
        R"({"success":true,"data":[{"_id":"tm9","state":1,"execution_time":100,"total_time":259200,"amount":700,)"
        R"("updated_amount":700,"buildingdata":{"plot_id":"urban_1"}}]})";
    // The deposit has run 100 of 259200 seconds, which is three days, so 259100 must remain on the
    // rebuilt timer.
    treasury->OnGetOnGoingTreasuryInvesting(running);
    ASSERT_TRUE(timers->ContainsTimerID("tm9"));
    auto* timer = core::AsCastle(*timers->Find("tm9"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->uiData, "Invested 700 amount");
    EXPECT_EQ(timer->timeDuration - timer->executedTime, 259100);
    EXPECT_EQ(treasury->collectGoldText->Text(), "700");
    // While the deposit runs, the panel shows the amount paid in and the building's animation
    // stays off.
    EXPECT_FALSE(animator->Enabled());
    treasury->OnGetOnGoingTreasuryInvesting(running);  // the same deposit again is not registered twice
    // The timer's id is what identifies a deposit, so a repeated fetch leaves one entry.
    EXPECT_EQ(timers->timerDataDic.size(), 1u);

    // The push names the timer and brings the final sum. It removes the timer, replaces 700 by 735
    // and starts the animation that shows gold is waiting.
    treasury->AfterGoldUpdateComplete(R"({"timer_id":"tm9","treasury_gold":735})");
    EXPECT_FALSE(timers->ContainsTimerID("tm9"));
    EXPECT_EQ(treasury->collectGoldText->Text(), "735");
    EXPECT_TRUE(animator->Enabled());

    // Malformed or empty answers change nothing.
    treasury->OnGetOnGoingTreasuryInvesting(R"({"success":true,"data":[]})");
    // Text that cannot be parsed is dropped before anything is changed, so the 735 from the push
    // remains.
    treasury->OnGetOnGoingTreasuryInvesting("{not json");
    treasury->AfterGoldUpdateComplete("[1,2");
    EXPECT_EQ(treasury->collectGoldText->Text(), "735");
}

TEST_F(TreasuryPanelTest, ARefusedDepositChangesNothing) {
    // The answer carries a full set of deposit data on purpose: the success flag alone must keep a
    // timer from being created and the text from changing.
    treasury->OnGoldInvested(R"({"success":false,"message":"no","data":{"_id":"tm3","total_time":60,"amount":5}})",
                             "urban_1");
    EXPECT_TRUE(timers->timerDataDic.empty());
    EXPECT_EQ(treasury->collectGoldText->Text(), "No gold to collect");
}

}  // namespace
