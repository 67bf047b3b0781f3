// VIP levels from points, the progress band, the benefit lookup, the pushes and the validity pack's timer check.
#include <gtest/gtest.h>

#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/widgets/image.h"
#include "progression/progression_fixture.h"
#include "progression/vip/vip_point_sub_script.h"
#include "progression/vip/vip_prototype_manager.h"

namespace {

using EnumData::VIPLevelBenefits;

class VipLevelsTest : public progression_test::ProgressionTest {};

TEST_F(VipLevelsTest, PointsReachingAThresholdGiveThatLevel) {
    struct Case {
        std::int64_t points;
        int level;
    };
    // The cases sit on both sides of the thresholds 100 and 300: 99 is still level 1, while
    // exactly 100 is level 2. Level 4 starts at 600 and is the highest, so 5000 points don't go
    // beyond it.
    const Case cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {600, 4}, {5000, 4}};
    Start();
    for (const Case& c : cases) EXPECT_EQ(vip->LevelForPoints(c.points), c.level) << c.points;
}

TEST_F(VipLevelsTest, AddingPointsAcrossTwoThresholdsRaisesTheLevelAndTheBand) {
    Start(150);
    EXPECT_EQ(vip->currentVIPLevel, 2);
    // The band runs from the current level's threshold to the next one: 150 points lie between 100
    // and 300.
    EXPECT_EQ(vip->minPoints, 100);
    EXPECT_EQ(vip->maxPoints, 300);
    vip->GetPoints(500);  // 650: past 300 and 600
    EXPECT_EQ(vip->currentVIPLevel, 4);
    EXPECT_EQ(vip->currentVIPPoints, 650);
    EXPECT_EQ(vip->GetEffectedValueFromVIPBenefitsType(static_cast<int>(VIPLevelBenefits::FOOD_PRODUCTION)), 20);
    EXPECT_EQ(vip->GetEffectedValueFromVIPBenefitsType(static_cast<int>(VIPLevelBenefits::MARCH_SPEED)), 0);
}

TEST_F(VipLevelsTest, BelowTheFirstThresholdTheLevelIsZeroAndNothingCounts) {
    auto& table = progression::AllVIPShopData::Shared();
    // Raised before Start, so that points below the first level are possible at all. With 20
    // points the band is 0 to 50, and adding 30 reaches 50 exactly, which is enough for level 1.
    table.data[0].required_points = 50;
    // Started as activated, so the benefit of 0 checked below comes from the level and not from an
    // inactive VIP.
    Start(20, 1);
    EXPECT_EQ(vip->currentVIPLevel, 0);
    EXPECT_EQ(vip->minPoints, 0);
    EXPECT_EQ(vip->maxPoints, 50);
    EXPECT_EQ(vip->GetEffectedValueFromVIPBenefitsType(static_cast<int>(VIPLevelBenefits::FOOD_PRODUCTION)), 0);
    vip->GetPoints(30);
    EXPECT_EQ(vip->currentVIPLevel, 1);
}

TEST_F(VipLevelsTest, ThePushesSetTheLevelAndEndActivation) {
    Start(0, 1);
    EXPECT_EQ(vip->isActivated, 1);
    vip->OnVipUpdate({"1", 3, 320});
    EXPECT_EQ(vip->currentVIPLevel, 3);
    EXPECT_EQ(vip->currentVIPPoints, 320);
    vip->VipExpired();
    EXPECT_EQ(vip->isActivated, 0);
}

TEST_F(VipLevelsTest, AValidityTimerTheEngineNoLongerRunsCountsAsNone) {
    engine::Object& timers = screen->AddChild("Timers");
    auto& engineTimers = timers.AddComponent<core::TimeManager>();
    Start();
    // Making the timer and storing it is not enough: RunningTimer also requires the time manager
    // to know it. It is found after AddTimerMaster and gone after the deletion by id, though
    // vipRunningTimer is never cleared here.
    vip->vipRunningTimer = vip->GetLocalVIPTimer(100, 10, "vip_timer");
    EXPECT_EQ(vip->RunningTimer(), nullptr);  // never registered
    engineTimers.AddTimerMaster(vip->vipRunningTimer);
    EXPECT_EQ(vip->RunningTimer(), vip->vipRunningTimer);
    engineTimers.DeleteTimerWithID("vip_timer");
    EXPECT_EQ(vip->RunningTimer(), nullptr);
}

TEST_F(VipLevelsTest, AValidityPackAsksFirstOnlyWithMoreThanTwentyNineDaysLeft) {
    struct Case {
        std::int64_t left;
        bool asks;
    };
    // 2505600 seconds are 29 days of 86400, and the limit itself doesn't ask: one second more
    // does, and so do 30 days.
    const Case cases[] = {{2505600 + 1, true}, {2505600, false}, {86400, false}, {std::int64_t{30} * 86400, true}};
    for (const Case& c : cases) EXPECT_EQ(progression::VIPPointSubScript::AsksBeforeRefresh(c.left), c.asks) << c.left;
}

TEST_F(VipLevelsTest, TheOldPrototypeScreenHoldsItsPlaceholdersAndAStackOfScreens) {
    engine::Object& host = screen->AddChild("Prototype");
    auto& prototype = host.AddComponent<progression::VipManager>();
    Frame();
    ASSERT_EQ(prototype.levels.size(), 100u);
    EXPECT_EQ(prototype.levels[9].vipPointsRequired, 50);
    EXPECT_TRUE(prototype.levels[0].vipUnlocked);
    EXPECT_FALSE(prototype.levels[1].vipUnlocked);
    EXPECT_EQ(progression::VipManager::VipActivateTexts(prototype.subscriptions[1]),
              (std::vector<std::string>{"1 Day VIP", "Activate vip for 1 day", "0", "20"}));
    // Popping an empty stack must do nothing instead of failing.
    prototype.screenPop();  // empty: nothing
    engine::Object& first = host.AddChild("First");
    engine::Object& second = host.AddChild("Second");
    // Starts hidden, so that the push is seen to show it. The pop then hides it and takes only the
    // top entry, leaving the first screen on the stack.
    second.SetActive(false);
    prototype.screenPush(first);
    prototype.screenPush(second);
    EXPECT_TRUE(second.ActiveSelf());
    prototype.screenPop();
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(prototype.screenStack.size(), 1u);
}

}  // namespace
