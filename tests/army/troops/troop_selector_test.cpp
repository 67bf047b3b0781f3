// The troop-count selector row: the slider's rounding and cap, typing, the steps, and the owner's totals.
#include <gtest/gtest.h>

#include "army/support/army_fixture.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "army/troops/troop_selector_row.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"

namespace {

// Exercises one selector row whose slider, text field and two count members must agree after every
// kind of input. Show() gives the row a count and an owner, after which a test moves the slider,
// ends a text edit or steps. The hooks are shared by all rows rather than held by one, so they are
// cleared around each test.
class TroopSelectorTest : public army_test::ArmyTest {
protected:
    void SetUp() override {
        ArmyTest::SetUp();
        army::TroopPanelReferenceHolder::hooks() = {};
        row = &army::BuildTroopSelectorRow(*screen);
        Frame();
    }
    void TearDown() override {
        // The hooks may capture locals of the test body, which are gone by now, so they are
        // dropped before the base takes the scene down.
        army::TroopPanelReferenceHolder::hooks() = {};
        ArmyTest::TearDown();
    }
    void Show(std::int64_t available, EnumData::TroopPrefState owner = EnumData::TroopPrefState::none) {
        row->InitialiseAttackCanvas(available, "tt_1", "infantry_peasants", owner);
    }
    std::string Input() const { return row->troopCountSelected->Text(); }

    army::TroopPanelReferenceHolder* row = nullptr;
};

TEST_F(TroopSelectorTest, TheSliderRoundsHalvesToEvenAndNeverPassesTheCount) {
    Show(7);
    EXPECT_EQ(troops->GetTroopDataUnit("infantry_peasants")->trainedTroopsID, "tt_1");
    struct Case {
        std::int64_t available;
        float slider;
        std::int64_t chosen;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 12.5 gives 12. Floats near
    // 16777219 are two apart, so that count becomes 16777220 and has to be cut back by one.
    const Case cases[] = {{5, 0.5f, 2},
                          {7, 0.5f, 4},
                          {7, 1.0f, 7},
                          {100, 0.125f, 12},
                          // A single-precision product above about 16.7 million may land past the count.
                          {16777219, 1.0f, 16777219}};
    for (const Case& c : cases) {
        // Showing the row again returns the slider to 0, so the next SetValue is a real change
        // even when two cases use the same position.
        Show(c.available);
        row->sliderVal->SetValue(c.slider);
        EXPECT_EQ(row->currentlySelectedTroops, c.chosen) << c.available << " at " << c.slider;
        EXPECT_EQ(row->mTroopCountSelected, c.chosen);
        EXPECT_EQ(Input(), std::to_string(c.chosen));
    }
}

TEST_F(TroopSelectorTest, TypingIsHeldToTheCountAndTheStepsReapplyIt) {
    Show(40);
    row->OnTextEditEnd("500");
    EXPECT_EQ(Input(), "40");
    EXPECT_FLOAT_EQ(row->sliderVal->Value(), 1.0f);
    EXPECT_EQ(row->currentlySelectedTroops, 40);

    row->AddOnPlus(1);  // at the count: nothing added, the count applied again
    EXPECT_EQ(row->currentlySelectedTroops, 40);
    EXPECT_EQ(Input(), "40");
    row->SubtractOnMinus(1);
    EXPECT_EQ(row->currentlySelectedTroops, 39);
    EXPECT_EQ(row->mTroopCountSelected, 39);

    row->OnTextEditEnd("10");
    EXPECT_EQ(row->mTroopCountSelected, 10);
    // The field is emptied first, so the "10" seen afterwards must have been written back by the
    // row.
    row->troopCountSelected->SetText("");
    row->OnTextEditEnd("");  // no whole number: the row keeps its counts, and shows them again
    EXPECT_EQ(row->mTroopCountSelected, 10);
    EXPECT_EQ(Input(), "10");
    // This slider starts at no troops, so its position is simply count / available: 10 / 40 =
    // 0.25.
    EXPECT_FLOAT_EQ(row->sliderVal->Value(), 0.25f);
    row->OnTextEditEnd("-3");  // fewer than none comes up to none
    EXPECT_EQ(row->mTroopCountSelected, 0);
    EXPECT_EQ(Input(), "0");
    EXPECT_FLOAT_EQ(row->sliderVal->Value(), 0.0f);
}

TEST_F(TroopSelectorTest, TheOwnersTotalsFollowEverySliderChange) {
    int hospital = 0;
    int attack = 0;
    int afterAll = 0;
    army::TroopPanelReferenceHolder::hooks().hospitalUpdateCumulativeVal = [&hospital] { ++hospital; };
    army::TroopPanelReferenceHolder::hooks().attackUpdateCumulativeVal = [&attack] { ++attack; };
    army::TroopPanelReferenceHolder::hooks().afterSliderValue = [&afterAll] { ++afterAll; };
    Show(10, EnumData::TroopPrefState::hospitalScreen);
    row->sliderVal->SetValue(0.5f);
    row->sliderVal->SetValue(0.5f);  // no change, no call
    EXPECT_EQ(hospital, 1);
    EXPECT_EQ(attack, 0);
    EXPECT_EQ(afterAll, 1);
    Show(10, EnumData::TroopPrefState::none);  // the slider goes back to 0 under the old owner
    row->sliderVal->SetValue(0.3f);
    // The reset from 0.5 to 0 still counted for the hospital, making 2; the move to 0.3 has no
    // owner to tell. The general hook ran for both, going from 1 to 3.
    EXPECT_EQ(hospital, 2);
    EXPECT_EQ(afterAll, 3) << "the set-out rule runs whoever owns the row";
}

}  // namespace
