// The effect rule: lesson levels (and an active VIP benefit) raise or lower a value; a decrease that rounds to the
// whole value is not applied. Also the tier rows a level gives, and the level updates.
#include <gtest/gtest.h>

#include "progression/progression_fixture.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/tier_children_script.h"

namespace {

using EnumData::ResearchLesson;
using EnumData::VIPLevelBenefits;

class EffectRuleTest : public progression_test::ProgressionTest {
protected:
    // Sets RESEARCHING_TIME_REDUCTION (10 percent a level) to give `percent`, by a lesson of that effect.
    double Decrease(double value, int percent) {
        research->researchIDArr[100]->lessonUIData->lessonData.level_specifics[0].level_effect = percent;
        research->UpdateResearchLevel("chapter_1", "lesson_RESEARCHING_TIME_REDUCTION", 1);
        return research->GetModifiedEffectedValue(0, {ResearchLesson::RESEARCHING_TIME_REDUCTION}, value, false);
    }
};

TEST_F(EffectRuleTest, ADecreaseThatRoundsToTheWholeValueIsNotApplied) {
    Start();
    struct Case {
        double value;
        int percent;
        double expected;
    };
    const Case cases[] = {
        {10, 95, 10},                                    // 9.5 rounds to 10: nothing is left, so nothing is taken
        {10, 85, 1.5},                                   // 8.5 rounds to 8 (halves to even): the unrounded 8.5 is taken
        {1, 50, 0.5},                                    // 0.5 rounds to 0
        {1, 60, 1},                                      // 0.6 rounds to 1
        {3600, 10, 3240}, {10, 100, 10}, {2.4, 100, 0},  // 2.4 rounds to 2, so 2.4 comes off
        {10, 0, 10},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Decrease(c.value, c.percent), c.expected) << c.value << " at " << c.percent << "%";
    }
}

TEST_F(EffectRuleTest, OnlyTheCurrentLevelCountsAndEachListedLessonAddsItsOwn) {
    Start();
    const std::vector<ResearchLesson> food{ResearchLesson::FOOD_PRODUCTION};
    EXPECT_DOUBLE_EQ(research->GetModifiedEffectedValue(0, food, 200, true), 200);
    research->UpdateResearchLevel("chapter_1", "lesson_FOOD_PRODUCTION", 3);  // 6 percent, not 2 + 4 + 6
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(0, food), 6);
    EXPECT_DOUBLE_EQ(research->GetModifiedEffectedValue(0, food, 200, true), 212);
    const std::vector<ResearchLesson> twice{ResearchLesson::FOOD_PRODUCTION, ResearchLesson::FOOD_PRODUCTION};
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(0, twice), 12);
    // A lesson the table lacks counts nothing; the query still answers.
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(0, {ResearchLesson::SCOUTING, ResearchLesson::FOOD_PRODUCTION}),
                     6);
}

TEST_F(EffectRuleTest, AVipBenefitCountsOnlyWhileVipIsActive) {
    Start(150, 0);  // level 2: FOOD_PRODUCTION +10
    const int food = static_cast<int>(VIPLevelBenefits::FOOD_PRODUCTION);
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(food, {}), 0);
    vip->setSubsState(1);
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(food, {}), 10);
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(0, {}), 0);  // NONE adds nothing
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(static_cast<int>(VIPLevelBenefits::MARCH_SPEED), {}), 0);
}

TEST_F(EffectRuleTest, TierRowsShowTheLevelAndOnlyTheNextTierCanBeTapped) {
    Start();
    auto* page = research->GetResearchLevelSpecificList("chapter_1", "lesson_FOOD_PRODUCTION");
    ASSERT_NE(page, nullptr);
    auto state = [page](std::size_t row) {
        const auto& tier = *page->myChildrens[row];
        return std::string(tier.IsMaxed ? "maxed" : (tier.IsUnlocked ? "open" : "locked")) + " " +
               std::to_string(tier.myLevel);
    };
    EXPECT_EQ(state(0), "open 0");
    EXPECT_EQ(state(1), "locked 0");
    research->UpdateResearchLevel("chapter_1", "lesson_FOOD_PRODUCTION", 7);
    EXPECT_EQ(state(0), "maxed 5");
    EXPECT_EQ(state(1), "open 2");
    EXPECT_EQ(page->onTier, 1);
    EXPECT_EQ(page->onTiersLevel, 2);
    EXPECT_FALSE(research->IsUnlocked(static_cast<int>(ResearchLesson::FOOD_PRODUCTION)));
    research->IncrementLevelOfReserach("chapter_1", "lesson_FOOD_PRODUCTION");
    research->IncrementLevelOfReserach("chapter_1", "lesson_FOOD_PRODUCTION");
    research->IncrementLevelOfReserach("chapter_1", "lesson_FOOD_PRODUCTION");
    EXPECT_EQ(state(1), "maxed 5");
    EXPECT_EQ(page->onTier, 1);
    EXPECT_EQ(page->onTiersLevel, 4);
    EXPECT_TRUE(research->IsUnlocked(static_cast<int>(ResearchLesson::FOOD_PRODUCTION)));
}

TEST_F(EffectRuleTest, ALevelBeyondTheLessonIsHeldToItsRangeSoAFinishedLessonKeepsItsEffect) {
    Start();
    const int unlock = static_cast<int>(ResearchLesson::INFANTRY_TIER_II_TROOP_UNLOCK);
    research->IncrementLevelOfReserach("chapter_1", "lesson_INFANTRY_TIER_II_TROOP_UNLOCK");
    EXPECT_TRUE(research->IsUnlocked(unlock));
    // A repeated completion push: still the last level, still unlocked.
    research->IncrementLevelOfReserach("chapter_1", "lesson_INFANTRY_TIER_II_TROOP_UNLOCK");
    EXPECT_TRUE(research->IsUnlocked(unlock));
    research->UpdateResearchLevel("chapter_1", "lesson_FOOD_PRODUCTION", 99);
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(0, {ResearchLesson::FOOD_PRODUCTION}), 20);
    research->UpdateResearchLevel("chapter_1", "lesson_FOOD_PRODUCTION", -4);
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(0, {ResearchLesson::FOOD_PRODUCTION}), 0);
}

TEST_F(EffectRuleTest, UnknownTitlesAndKeysAreLoggedAndChangeNothing) {
    Start();
    EXPECT_EQ(research->GetTotalLessonsCount(), 4);
    EXPECT_EQ(research->lessonUIDataDic.size(), 3u);  // "NOT_A_LESSON" names no lesson
    EXPECT_EQ(research->GetResearchLevelSpecificList("chapter_1", "nope"), nullptr);
    research->UpdateResearchLevel("chapter_1", "nope", 3);
    research->IncrementLevelOfReserach("nope", "lesson_FOOD_PRODUCTION");
    EXPECT_FALSE(research->IsUnlocked(static_cast<int>(ResearchLesson::SCOUTING)));
    EXPECT_FALSE(research->IsUnlocked(500));
    // The start-up answer: an unknown lesson is skipped, the others apply.
    research->OnUpdatedResearches(R"({"success":true,"totaldata":[{"chapter_id":"x","lesson_id":"y","level":2},)"
                                  R"({"chapter_id":"chapter_1","lesson_id":"lesson_FOOD_PRODUCTION","level":2}]})");
    EXPECT_DOUBLE_EQ(research->GetTotalPercentageEffect(0, {ResearchLesson::FOOD_PRODUCTION}), 4);
    research->OnUpdatedResearches("not json");
}

}  // namespace
