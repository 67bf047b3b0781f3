// The hospital: the sums of a large selection, the healing timer's build, its start-up restore, the heal
// answer, and what a wounded list does while its Hospital's screen is shown or not.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "army/hospital/heal_totals.h"
#include "army/hospital/hospital_layout.h"
#include "army/hospital/hospital_manager_deux.h"
#include "city/support/city_fixture.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/timer_rows.h"
#include "core/timers/timer_script.h"
#include "engine/render/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"

namespace {

// Each sum is the count times the cost per troop, added over the selections: food is 3,000,000 x
// 1,000 + 5 x 10 = 3,000,000,050. Multiplying in 32 bits would already overflow before the sum is
// stored.
TEST(HealTotalsTest, ALargeSelectionIsSummedPastTheThirtyTwoBitRange) {
    army::HealSelection many;
    many.selected = 3'000'000;
    many.food = 1'000;
    many.gold = 2;
    many.time = 900;
    army::HealSelection few;
    few.selected = 5;
    few.food = 10;
    // The third selection is left at its defaults and must add nothing.
    const army::HealTotals sum = army::SumHealing({many, few, {}});
    EXPECT_EQ(sum.selected, 3'000'005);
    EXPECT_EQ(sum.food, 3'000'000'050);
    EXPECT_GT(sum.food, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(sum.gold, 6'000'000);
    // Time passes the 32-bit limit as well: 3,000,000 x 900. The second selection sets no time and
    // so adds none.
    EXPECT_EQ(sum.time, 2'700'000'000);
}

// The fixture adds two Hospitals on urban_1 and urban_2 to the city world, so that a test can show
// an answer for one leaving the other alone. An Animator on each building stands for its wounded
// light, and the tests pass server answers directly to the one HospitalManagerDeux.
class HospitalTest : public city_test::CityTest {
protected:
    void SetUp() override {
        // The base class makes the city, the timers and the screen that the rest of this method
        // uses.
        CityTest::SetUp();
        Place({Record("ub_h", "Hospital", "urban_1", 1), Record("ub_h2", "Hospital", "urban_2", 1)});
        hospital = army::HospitalManagerDeux::instance.TryGet();
        ASSERT_NE(hospital, nullptr);
        for (const char* plot : {"urban_1", "urban_2"}) {
            engine::Object* building = city->GetBuildingWorldGameObjectFromPlotID(plot);
            ASSERT_NE(building, nullptr);
            auto& animator = building->AddComponent<engine::Animator>();
            building->GetComponent<city::LevelHolders>()->eventAnimation = animator;
            // The light starts switched off, so finding it on means that the code under test did
            // it.
            animator.SetEnabled(false);
        }
        // The row builders, sprites and holder are set before any test starts a healing, because a
        // new timer builds its widgets from them.
        timers->ProgressBar = core::BuildTimerProgressRow;
        timers->buildingScreenTimer = core::BuildBuildingScreenTimerRow;
        timers->speedUpButtonSprite = "fast-forward-button";
        timers->helpButtonSprite = "shaking-hands";
        timers->healingParentTimerHolder = screen->AddChild("Healing Timers");
        panel = &engine::MakeWidget(*screen, "Hospital Panel").Owner();
        army::BuildHospitalPanel(*panel, *hospital);
        Frame();
    }
    bool Waiting(const char* plot) const {
        // The plot must be one of the two that SetUp placed; the building and its Animator are
        // used without a check.
        return city->GetBuildingWorldGameObjectFromPlotID(plot)->GetComponent<engine::Animator>()->Enabled();
    }
    static std::string Troops(const std::string& count) {
        // The count is sent as quoted text and not as a JSON number, so the reading side has to
        // accept a string.
        return R"([{"troop_statistics_id":"infantry_peasants","troop_trained_id":"t1","heal_count":")" + count +
               R"("}])";
    }

    army::HospitalManagerDeux* hospital = nullptr;
    engine::Object* panel = nullptr;
};

TEST_F(HospitalTest, ARunningHealingIsRestoredOnceWithItsLabelAndTheWoundedLightTheirHospital) {
    // The first healing has run 10 of 100 and gets a timer. The second has run 50 of 50, so
    // nothing is left to time, and its empty troop list keeps its light off.
    hospital->OnGoinHealings(R"({"success":true,"data":[)"
                             R"({"_id":"heal1","execution_time":10,"total_time":100,"is_helped":true,"helped_count":2,)"
                             R"("heal_troops_data":)" +
                             Troops("100") +
                             R"(,"userbuildingdata":{"plot_id":"urban_1"}},)"
                             R"({"_id":"heal2","execution_time":50,"total_time":50,"heal_troops_data":[],)"
                             R"("userbuildingdata":{"plot_id":"urban_2"}}]})");
    const auto timer = timers->Find("heal1");
    ASSERT_NE(timer, nullptr);
    // A castle timer carries the label, plot and help fields; the checked conversion stops the
    // test if another kind was made.
    auto* healing = core::AsCastle(*timer);
    ASSERT_NE(healing, nullptr);
    EXPECT_EQ(healing->castleTimerTypes, EnumData::CastleViewTimer::Healing);
    EXPECT_EQ(healing->uiData, "Healing infantry_peasants X100");  // a kind outside the catalogue shows its id
    EXPECT_EQ(healing->plot_id, "urban_1");
    EXPECT_EQ(healing->_received_help_count, 2);
    EXPECT_TRUE(healing->is_helped);
    EXPECT_FALSE(timers->ContainsTimerID("heal2"));  // its time has run out
    EXPECT_TRUE(Waiting("urban_1"));
    EXPECT_FALSE(Waiting("urban_2"));
    // Restoring the timer also marks its plot as busy.
    EXPECT_TRUE(city->FindPlot("urban_1")->isCurrentlyProductive);

    // Told again, the running healing is not made twice.
    hospital->OnGoinHealings(R"({"success":true,"data":[{"_id":"heal1","execution_time":20,"total_time":100,)"
                             R"("heal_troops_data":[],"userbuildingdata":{"plot_id":"urban_1"}}]})");
    // The repeated record has a different execution_time, yet the timer found under the id must be
    // the very same object and not a replacement.
    EXPECT_EQ(timers->Find("heal1"), timer);
    EXPECT_FALSE(Waiting("urban_1"));  // the record's own troops decide the light
}

TEST_F(HospitalTest, ALabelNamesEveryKindAndOnlyAnAcceptedUsualHealStartsItsTimer) {
    // In each troop entry the third field is the name in the label and the fourth its count.
    // Entries are joined by a bare comma, giving "Healing a X5,b X7".
    const auto timer = hospital->GetHospitalTimerData({{"", "t1", "a", "5"}, {"", "t2", "b", "7"}}, 60, 0, "heal9",
                                                      "urban_1", 0, false);
    EXPECT_EQ(timer->uiData, "Healing a X5,b X7");
    ASSERT_EQ(timer->speedUpTimerOptions.TryGet() != nullptr, true);
    EXPECT_TRUE(timer->allianceTimerOptions->Interactable());

    city->currentlySelected_plot_data = city->FindPlot("urban_1");
    // The refused answer carries a full id and time on purpose, so only the success flag can be
    // what keeps the timer from starting.
    hospital->OnHealingStarted(R"({"success":false,"data":{"_id":"heal3","total_time":60}})", "urban_1", "usual");
    EXPECT_FALSE(timers->ContainsTimerID("heal3"));
    hospital->OnHealingStarted(R"({"success":true,"data":{"_id":"heal3","total_time":60,"execution_time":0,)"
                               R"("heal_troops_data":)" +
                                   Troops("40") + "}}",
                               "urban_1", "usual");
    // The existence check is fatal because the next line reads the timer without testing it.
    ASSERT_TRUE(timers->ContainsTimerID("heal3"));
    EXPECT_EQ(timers->Find("heal3")->plot_id, "urban_1");
}

TEST_F(HospitalTest, AWoundedListLightsItsHospitalButTouchesTheScreenOnlyWhileThatHospitalIsShown) {
    // "1.2K" is a marker. A reset of the sums writes "0", so finding the marker unchanged proves
    // that the screen was not touched.
    hospital->foodText->SetText("1.2K");
    const std::string list = R"({"success":true,"data":[{"troop_statistics_id":"a","troop_trained_id":"t",)"
                             R"("troop_count":0}]})";
    // No screen shown: the light only.
    panel->SetActive(false);
    hospital->OnGetResponseForHospitalisedData(list, "urban_2");
    EXPECT_TRUE(Waiting("urban_2"));
    EXPECT_EQ(hospital->foodText->Text(), "1.2K");
    // The screen of the other Hospital is shown: still the light only.
    panel->SetActive(true);
    // The selected plot and the plot of the rows both name urban_1 while the answer is for
    // urban_2, so a visible panel alone must not let the answer through.
    city->currentlySelected_plot_data = city->FindPlot("urban_1");
    hospital->rowsPlotId = "urban_1";
    hospital->OnGetResponseForHospitalisedData(list, "urban_2");
    EXPECT_EQ(hospital->foodText->Text(), "1.2K");
    // Its own screen is shown: the sums start again, and so does the choice of all. A record of no troops
    // lights the Hospital all the same.
    hospital->selectAllToggle->SetIsOnWithoutNotify(true);
    hospital->OnGetResponseForHospitalisedData(list, "urban_1");
    // The marker is replaced only now, when the panel is active and the answer's plot matches the
    // one shown.
    EXPECT_EQ(hospital->foodText->Text(), "0");
    EXPECT_FALSE(hospital->selectAllToggle->IsOn());
    EXPECT_TRUE(Waiting("urban_1"));
    // The troop count of 0 makes no row to choose from, although the record still counts for the
    // light.
    EXPECT_TRUE(hospital->attackObjects.empty());
    // The plot stays selected after the screen closes: that is not enough.
    panel->SetActive(false);
    hospital->foodText->SetText("9");
    // An empty list puts the light out even with the panel closed, while the new marker "9" stays.
    hospital->OnGetResponseForHospitalisedData(R"({"success":true,"data":[]})", "urban_1");
    EXPECT_EQ(hospital->foodText->Text(), "9");
    EXPECT_FALSE(Waiting("urban_1"));
}

}  // namespace
