// The first-generation hospital: each row's count is held within what the stocks and the healing limit leave
// after the other rows, chosen by slider (halves to even), typed count or the plus and minus buttons, and the
// totals follow every change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "army/hospital/legacy/healing_troops_script.h"
#include "army/hospital/legacy/hospital_manager.h"
#include "city/resources/resource_manager.h"
#include "core/timers/time_manager.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"

namespace {

using army::legacy::HealingTroopsScript;
using army::legacy::HospitalManager;
using Costs = HospitalManager::ResourcesForHealing;

// The fixture gives one HospitalManager 1000 of each stock and a healing limit of 40. Row() adds a
// kind of wounded troop with its own widgets, and the tests drive those widgets and read the
// totals from the hospital's labels.
class LegacyHospitalTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        Open();
        // Row ids come from a static counter that runs on between hospitals. Setting it to 0 makes
        // the ids in each test predictable.
        HospitalManager::hashID = 0;
        engine::Object& home = screen->AddChild("Hospital");
        stocks = &home.AddChild("Resources").AddComponent<city::ResourceManager>();
        // Round stocks keep the limits easy to follow: a cost of 30 allows 1000 / 30 = 33 troops,
        // rounded down.
        stocks->foodValue = 1000;
        stocks->woodValue = 1000;
        stocks->stoneValue = 1000;
        stocks->oreValue = 1000;
        stocks->silverValue = 1000;
        stocks->goldValue = 1000;
        hospital = &home.AddComponent<HospitalManager>();
        hospital->healTroopsLimit = 40.0f;
        hospital->foodtext = engine::MakeLabel(home, "");
        hospital->goldText = engine::MakeLabel(home, "");
        hospital->timeText = engine::MakeLabel(home, "");
        hospital->currentselectedTroopsToHeal = engine::MakeLabel(home, "");
        Frame();
    }
    void TearDown() override {
        Frame();
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    HealingTroopsScript& Row(const std::string& kind, std::int32_t wounded, Costs each) {
        engine::Object& row = hospital->Owner().AddChild(kind);
        // The row stays inactive until its widgets are in place, so the script does not start with
        // empty handles.
        row.SetActive(false);
        auto& script = row.AddComponent<HealingTroopsScript>();
        script.troopSelectorSlider = engine::MakeSlider(row);
        script.inputTextField = engine::MakeInputField(row);
        script.troopNameText = engine::MakeLabel(row, "");
        script.hospitalisedTroopsText = engine::MakeLabel(row, "");
        row.SetActive(true);
        // The data goes in after the row is active and its widgets are set, since it fills the
        // name and wounded labels. The cost object lists food first, gold sixth and time last.
        script.SetHealUIInfoData({{}, {}, "trained_" + kind, kind, "The " + kind, wounded, each});
        // The list must contain the row, because the hospital gathers the heal order from it.
        hospital->hospitalisedTroopsList.emplace_back(script);
        return script;
    }
    static void Type(HealingTroopsScript& row, const std::string& text) {
        // The text is set silently and the end of editing is then raised by hand, so the row
        // reacts once, as to a finished entry.
        row.inputTextField->SetTextWithoutNotify(text);
        row.inputTextField->onEndEdit.Invoke(text);
    }

    city::ResourceManager* stocks = nullptr;
    HospitalManager* hospital = nullptr;
};

TEST_F(LegacyHospitalTest, ARowIsHeldByTheStocksTheOtherRowsLeaveAndByTheHealingLimit) {
    struct Case {
        const char* what;
        Costs each;
        HospitalManager::TotalResourcesForHealing others;
        float limit;
        std::int32_t most;
    };
    // The answer is the smallest of what each stock allows and what the limit leaves. In the
    // fourth case food gives (1000 - 600) / 10 = 40 and the limit gives 40 - 12 = 28, so 28 wins.
    // A limit of 25.9 less 10 is cut to 15, and a negative remainder becomes 0.
    const Case cases[] = {
        {"by food", Costs(30, 0, 0, 0, 0, 0, 5), {}, 40.0f, 33},
        {"by the limit", Costs(1, 0, 0, 0, 0, 0, 5), {}, 40.0f, 40},
        {"by the least resource", Costs(10, 0, 0, 0, 0, 50, 5), {}, 40.0f, 20},
        {"what the others took", Costs(10, 0, 0, 0, 0, 0, 5), {12, Costs(600, 0, 0, 0, 0, 0, 0)}, 40.0f, 28},
        {"the others' count", Costs(1, 0, 0, 0, 0, 0, 5), {35, {}}, 40.0f, 5},
        {"no cost: the limit alone", Costs(0, 0, 0, 0, 0, 0, 5), {10, {}}, 25.9f, 15},
        {"stocks overdrawn", Costs(0, 0, 0, 0, 10, 0, 5), {0, Costs(0, 0, 0, 0, 1500, 0, 0)}, 40.0f, 0},
        {"limit already passed", Costs(1, 0, 0, 0, 0, 0, 5), {50, {}}, 40.0f, 0},
    };
    for (const Case& test : cases) {
        hospital->healTroopsLimit = test.limit;
        // Rows from earlier cases stay in the hospital but have nothing selected, and what the
        // others take is passed in, so the cases do not affect one another.
        HealingTroopsScript& row = Row(test.what, 100, test.each);
        EXPECT_EQ(row.GetMaxTroopsToHealFromResources(test.others), test.most) << test.what;
    }
}

TEST_F(LegacyHospitalTest, TheSliderTheCountAndTheButtonsStayWithinTheLimitAndTheTotalsFollow) {
    HealingTroopsScript& archers = Row("archers", 8, Costs(10, 0, 0, 0, 0, 2, 60));
    EXPECT_EQ(archers.hospitalisedTroopsText->Text(), "/8");
    EXPECT_EQ(archers.troopNameText->Text(), "The archers");

    // Halves go to the even count.
    archers.troopSelectorSlider->SetValue(0.3125f);
    // 0.3125 of 8 is 2.5, which goes down to 2.
    EXPECT_EQ(archers.CurrentSelectedTroops(), 2);
    // 0.4375 of 8 is 3.5, which goes up to 4. Having both cases rules out plain rounding up and
    // plain cutting off.
    archers.troopSelectorSlider->SetValue(0.4375f);
    EXPECT_EQ(archers.CurrentSelectedTroops(), 4);
    EXPECT_EQ(archers.inputTextField->Text(), "4");
    // Four archers cost 4 x 10 food, 4 x 2 gold and 4 x 60 of time.
    EXPECT_EQ(hospital->foodtext->Text(), "40");
    EXPECT_EQ(hospital->goldText->Text(), "8");
    EXPECT_EQ(hospital->currentselectedTroopsToHeal->Text(), "4/40");
    EXPECT_EQ(hospital->timeText->Text(), core::TimeManager::DigitalTimeConverter(240));

    // A second row may take only what the first leaves: 1000 food less 40 is 96 troops, the limit 36.
    HealingTroopsScript& riders = Row("riders", 100, Costs(10, 0, 0, 0, 0, 0, 0));
    // The typed 90 is below the 100 wounded, so the cut to 36 comes from the healing limit alone.
    Type(riders, "90");
    EXPECT_EQ(riders.CurrentSelectedTroops(), 36);
    // The slider holds a fraction of the wounded and follows the corrected count: 36 / 100.
    EXPECT_FLOAT_EQ(riders.troopSelectorSlider->Value(), 0.36f);
    // The limit is used up, so one more press changes nothing.
    riders.OnPlusButton();
    EXPECT_EQ(riders.CurrentSelectedTroops(), 36);
    EXPECT_EQ(hospital->currentselectedTroopsToHeal->Text(), "40/40");
    EXPECT_EQ(hospital->foodtext->Text(), "400");

    // Now the first row is held at what it has; the slider is pulled back to it.
    archers.troopSelectorSlider->SetValue(1.0f);
    // The full slider asks for 8, but the riders' 36 leave 4 of the 40, and 4 of 8 puts the slider
    // back at 0.5.
    EXPECT_EQ(archers.CurrentSelectedTroops(), 4);
    EXPECT_FLOAT_EQ(archers.troopSelectorSlider->Value(), 0.5f);

    riders.OnSubtractButton();
    // The press before this took the count to 35. Text that is no number keeps that count, and the
    // field is rewritten to match it.
    Type(riders, "lots");
    EXPECT_EQ(riders.CurrentSelectedTroops(), 35);
    EXPECT_EQ(riders.inputTextField->Text(), "35");
    // A negative entry is raised to 0, and the minus button does not go below that either.
    Type(riders, "-3");
    EXPECT_EQ(riders.CurrentSelectedTroops(), 0);
    riders.OnSubtractButton();
    EXPECT_EQ(riders.CurrentSelectedTroops(), 0);
    // With the riders at 0 their share has left the total, and the archers' 4 remain.
    EXPECT_EQ(hospital->currentselectedTroopsToHeal->Text(), "4/40");
}

TEST_F(LegacyHospitalTest, HealCollectsTheSelectedRowsAndRowIdsOutliveTheirHospital) {
    HealingTroopsScript& archers = Row("archers", 10, Costs(1, 0, 0, 0, 0, 0, 1));
    Row("riders", 10, {});
    HealingTroopsScript& spears = Row("spears", 0, Costs(1, 0, 0, 0, 0, 0, 1));
    // With rows present but nothing selected, the collected order is empty.
    EXPECT_TRUE(hospital->HealButton().troops.empty());
    archers.OnPlusButton();
    archers.OnPlusButton();
    spears.OnPlusButton();  // none wounded: the slider stays at its start
    EXPECT_FLOAT_EQ(spears.troopSelectorSlider->Value(), 0.0f);

    const HospitalManager::CollectedHeal heal = hospital->HealButton();
    // Riders were never selected and are skipped, so spears, the third row, takes index 1. The
    // troops and timers lists share the same order.
    ASSERT_EQ(heal.troops.size(), 2u);
    EXPECT_EQ(heal.troops[0].troop_trained_id, "trained_archers");
    EXPECT_EQ(heal.troops[0].troop_statistics_id, "archers");
    EXPECT_EQ(heal.troops[0].heal_count, 2);
    EXPECT_EQ(heal.timers[1].troopStatsID, "spears");
    EXPECT_EQ(heal.timers[1].countToHeal, 1);

    hospital->RefreshDataHospitalData();
    // The cleared rows are given a frame to go away before the lists are read. The cost list keeps
    // its three entries, one for each id handed out.
    Frame();
    EXPECT_TRUE(hospital->hospitalisedTroopsList.empty());
    EXPECT_EQ(hospital->HashList_totalResourcesForHealing.size(), 3u);

    // A hospital made later in the run hands out ids past its own list: such a row is left out of the totals.
    engine::Object& later = screen->AddChild("Later Hospital");
    // The pointer is moved to the new hospital because Row() adds to whichever one it names.
    hospital = &later.AddComponent<HospitalManager>();
    hospital->healTroopsLimit = 40.0f;
    HealingTroopsScript& late = Row("late", 10, Costs(1, 0, 0, 0, 0, 0, 1));
    // The first three rows took ids 0, 1 and 2, and the counter did not restart for the new
    // hospital.
    EXPECT_EQ(late.localHashID, 3);
    late.OnPlusButton();
    EXPECT_EQ(hospital->totalResourcesAndcountData.hashTroopCountUnit, 0);
}

}  // namespace
