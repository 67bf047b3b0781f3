// The set-out screen's totals: the sums, the share, the average speed and the march time, and what research
// and VIP do to each.
#include <gtest/gtest.h>

#include <map>

#include "marches/set_out/set_out_totals.h"

namespace {

using EnumData::ResearchLesson;
using EnumData::VIPLevelBenefits;
using marches::SetOutEffects;
using marches::SetOutRowNumbers;
using marches::SetOutTotals;

// Effects of a fixed percent for each lesson (and the VIP benefit), summed, as the research rule applies them.
SetOutEffects Percent(const std::map<ResearchLesson, double>& lessons,
                      const std::map<VIPLevelBenefits, double>& vip = {}) {
    // The maps are captured by value because the lambda lives on inside the returned effects,
    // after the caller's temporary maps are gone. Lessons or benefits not in the maps count as 0;
    // the test with `contains` is needed since `at` throws on a missing key.
    auto sum = [lessons, vip](VIPLevelBenefits benefit, const SetOutEffects::Lessons& asked) {
        double total = vip.contains(benefit) ? vip.at(benefit) : 0.0;
        for (ResearchLesson lesson : asked) total += lessons.contains(lesson) ? lessons.at(lesson) : 0.0;
        return total;
    };
    return {.modified =
                [sum](VIPLevelBenefits benefit, const SetOutEffects::Lessons& asked, double value, bool increase) {
                    // The percents are added up first and applied once: 10 and 20 on a value of
                    // 100 give 130, or 70 when `increase` is false.
                    const double change = value * sum(benefit, asked) / 100.0;
                    return increase ? value + change : value - change;
                },
            .percent = sum};
}

TEST(SetOutTotalsTest, SumsShareAndSpeedOfTheSelection) {
    struct Case {
        const char* what;
        std::vector<SetOutRowNumbers> rows;
        std::int64_t load, power, speed;
        std::string percent;
        double share;
    };
    // Row fields run selected, available, type, attack, speed, load. The quarter row reads 250 x 1
    // = 250 load, 250 x 2 = 500 power, 250 of 1000 = 25%. The average row weighs speed by troops:
    // (10 x 5 + 30 x 2) / 40 = 2.75, cut to 2. The traps would have 10 x 9 = 90 power but count 0,
    // while their load of 20 still counts.
    const Case cases[] = {
        {"nothing listed", {}, 0, 0, 0, "0%", 0.0},
        {"nothing selected: no speed", {{0, 400, "INFANTRY", 10, 5, 3}}, 0, 0, 0, "0%", 0.0},
        {"a quarter", {{250, 1000, "RANGED", 2, 7, 1}}, 250, 500, 7, "25%", 0.25},
        {"the speed is the selection's whole average",
         {{10, 10, "CALVARY", 1, 5, 0}, {30, 90, "INFANTRY", 1, 2, 0}},
         0,
         40,
         2,
         "40%",
         0.4},
        {"a third rounds the share down", {{1, 3, "SEIGE", 0, 1, 0}}, 0, 0, 1, "33%", 1.0 / 3.0},
        {"traps strike with no type's power", {{10, 10, "TRAPS", 9, 1, 2}}, 20, 0, 1, "100%", 1.0},
    };
    for (const Case& c : cases) {
        // An empty map means no research, so these sums are the plain ones.
        const SetOutTotals totals = SetOutTotals::Sum(c.rows, Percent({}));
        EXPECT_EQ(totals.carryingCapacity, c.load) << c.what;
        EXPECT_EQ(totals.attackPowerForSelectedTroops, c.power) << c.what;
        EXPECT_EQ(totals.totalAttackTime, c.speed) << c.what;
        EXPECT_EQ(totals.PercentText(), c.percent) << c.what;
        // The share keeps its fraction where the text is cut: one of three is 1/3 here and "33%"
        // above.
        EXPECT_DOUBLE_EQ(totals.Share(), c.share) << c.what;
    }
}

TEST(SetOutTotalsTest, ResearchRaisesEachTypesPowerAndTheLoad) {
    // Without research the powers are 1000, 100 and 3, and the load is 100 x 5 + 10 x 0 + 3 x 1 =
    // 503.
    const std::vector<SetOutRowNumbers> rows = {
        {100, 100, "INFANTRY", 10, 1, 5}, {10, 10, "CALVARY", 10, 1, 0}, {3, 3, "RANGED", 1, 1, 1}};
    // Infantry +10%, cavalry +25%; the two combat lessons' 2.5% goes on as the plain number 2 (half to even).
    const SetOutTotals totals = SetOutTotals::Sum(rows, Percent({{ResearchLesson::INFANTRY_ATTACK, 10.0},
                                                                 {ResearchLesson::CALVARY_ATTACK, 25.0},
                                                                 {ResearchLesson::MARCH_TROOP_ATTACK, 1.5},
                                                                 {ResearchLesson::COMBAT_TROOP_ATTACK, 1.0},
                                                                 {ResearchLesson::ECONOMICS_TROOP_LOAD, 0.5}}));
    // Each type takes only its own lesson; the ranged row has none and stays at 3.
    EXPECT_EQ(totals.totalAttackPowerForSelectedTroopTypes, 1100 + 125 + 3);
    EXPECT_EQ(totals.marchAndCombatResearch, 2);
    // The power by type plus the combat number: 1228 + 2. Taken as a percent, the 2 would add far
    // more.
    EXPECT_EQ(totals.attackPowerForSelectedTroops, 1230);
    // 503 x 1.005 = 505.515 rounds to 506; the VIP attack bonus counts only where it is asked for.
    EXPECT_EQ(totals.carryingCapacity, 506);
    // The benefit raises each type's power by 10%: 1000 to 1100, 100 to 110, and 3 to 3.3, which
    // ends as 3. It also comes through as the plain 10, but the load does not ask for it and stays
    // 503.
    const SetOutTotals withVip = SetOutTotals::Sum(rows, Percent({}, {{VIPLevelBenefits::TROOP_ATTACK_BONUS, 10.0}}));
    EXPECT_EQ(withVip.totalAttackPowerForSelectedTroopTypes, 1100 + 110 + 3);
    EXPECT_EQ(withVip.marchAndCombatResearch, 10);
    EXPECT_EQ(withVip.carryingCapacity, 503);
}

TEST(SetOutTotalsTest, TheMarchTimeTakesTheLessonsOfItsKindOfMarch) {
    const SetOutEffects effects = Percent({{ResearchLesson::ECONOMICS_MARCH_SPEED, 10.0},
                                           {ResearchLesson::MARCH_SPEED_WITH_HERO, 20.0},
                                           {ResearchLesson::RALLY_TIME_REDUCTION, 40.0}});
    struct Case {
        const char* what;
        bool joinRally, withHero;
        std::int64_t seconds;
    };
    // 5 cells at speed 21: 105 seconds, less the lessons' share, rounded down.
    const Case cases[] = {{"alone", false, false, 94},
                          {"with the hero", false, true, 73},
                          {"joining a rally, hero or not", true, true, 52}};
    for (const Case& c : cases) {
        EXPECT_EQ(marches::MarchSeconds(5.0, 21, c.joinRally, c.withHero, effects), c.seconds) << c.what;
    }
    // A selection without troops has speed 0, so this call must give 0 and not fail.
    EXPECT_EQ(marches::MarchSeconds(5.0, 0, false, false, effects), 0) << "nothing selected marches no time";
}

TEST(SetOutTotalsTest, MarchSizeRallyLimitAndShortestStartAfterResearch) {
    const SetOutEffects effects = Percent({{ResearchLesson::HERO_MARCH_SIZE_INCREASE, 12.5},
                                           {ResearchLesson::RALLY_SIZE_INCREASE, 10.0},
                                           {ResearchLesson::RALLY_MARCH_SIZE_INCREASE, 5.0},
                                           {ResearchLesson::RALLY_TIME_REDUCTION, 33.0}});
    EXPECT_EQ(marches::MarchSizeWithHero(1001, effects), 1126);  // 1126.125, cut
    // The two rally lessons add up to 15% before they are applied: 2000 x 1.15 = 2300. Applied one
    // after the other they would give 2310.
    EXPECT_DOUBLE_EQ(marches::RallyLimit(2000, effects), 2300.0);
    EXPECT_DOUBLE_EQ(marches::RallyLimit(0, effects), 0.0) << "no hall of war level known: no room";
    // The reduction takes 33% of 300, which is 99, off the start time.
    EXPECT_EQ(marches::ShortestRallyStart(300, effects), 201);
}

}  // namespace
