// VIP as a player buys it: points raise the level, a validity pack starts the timer and lights the benefits, and
// the server's word that VIP ran out puts it out.
#include <gmock/gmock.h>

#include "progression/research/research_enums.h"
#include "progression/research/research_manager.h"
#include "progression/shop/feature_links.h"
#include "progression/vip/vip_manager.h"
#include "support/journey.h"

namespace {

using ::testing::HasSubstr;

// Follows VIP from buying points to its end and measures the benefit through the research manager,
// which turns a base of 100 into the boosted value. Level and activation are separate: points
// raise the level, but the value stays at 100 until a validity pack is used.
class VipJourney : public support::Journey {};

TEST_F(VipJourney, PointsRaiseTheLevelAndValidityLightsTheBenefitsUntilItRunsOut) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("VIP");
    EXPECT_TRUE(Shown("VIP 5"));
    player.Tap("Points", "Buy 1000 VIP Points");
    EXPECT_THAT(LastBody("/api/auth/add_vip_points"), HasSubstr(R"("vippoint_id":"vippoints_1000")"));
    auto* vip = progression::VIPManager::instance.TryGet();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->currentVIPLevel, 6);
    player.Tap("Levels");
    EXPECT_TRUE(Shown("VIP 6"));
    EXPECT_EQ(vip->isActivated, 0);

    const int food = static_cast<int>(EnumData::VIPLevelBenefits::FOOD_PRODUCTION);
    const auto* research = progression::ResearchManager::instance.TryGet();
    ASSERT_NE(research, nullptr);
    // Level 6 is reached but not active, so the base comes back unchanged.
    EXPECT_DOUBLE_EQ(research->GetModifiedEffectedValue(food, {}, 100.0, true), 100.0);
    // The stronghold counts its totals with VIP already active, so the benefits just bought are in them.
    int activeWhenCounted = -1;
    auto& links = progression::FeatureLinks::Get();
    auto cityRefresh = links.RefreshActiveBoosts;
    // Wraps the city's refresh to note the VIP state at the moment it runs, then passes the call
    // on so that the city still refreshes.
    links.RefreshActiveBoosts = [&activeWhenCounted, cityRefresh, vip] {
        activeWhenCounted = vip->isActivated;
        if (cityRefresh) cityRefresh();
    };
    player.Tap("Validity", "Activate VIP for 1 day");
    // Put back before the test ends, because the wrapper refers to a local variable.
    links.RefreshActiveBoosts = cityRefresh;
    // It would still be -1 if the refresh never ran, and 0 if it ran before VIP was active.
    EXPECT_EQ(activeWhenCounted, 1);
    EXPECT_THAT(LastBody("/api/auth/activate_vip_level"), HasSubstr(R"("vippoint_id":"vipdays_1")"));
    EXPECT_EQ(vip->isActivated, 1);
    // Either text is right, depending on whether the first second has already passed.
    EXPECT_TRUE(Shown("23:59:59") || Shown("1:00:00:00")) << "the validity timer runs";
    // Level 6 adds 12% to food production: 100 becomes 112.
    EXPECT_DOUBLE_EQ(research->GetModifiedEffectedValue(food, {}, 100.0, true), 112.0);

    server.Control().Post("/control/push",
                          R"({"user":"veteran@varnholt.test","event":"informvipstatus","payload":{}})");
    // Gives the client time to receive the push; the day just bought has hardly begun, so only the
    // push can end VIP here.
    player.Advance(std::chrono::seconds(1));
    EXPECT_EQ(vip->isActivated, 0);
    EXPECT_DOUBLE_EQ(research->GetModifiedEffectedValue(food, {}, 100.0, true), 100.0);
}

TEST_F(VipJourney, TheLevelPagesShowTheTappedLevelAndItsBenefits) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("VIP", "VIP Level 3");
    EXPECT_TRUE(Shown("VIP 3"));
    EXPECT_TRUE(Shown("Food production +6%"));
    player.Tap("All Levels", "VIP Level 12");
    EXPECT_TRUE(Shown("VIP 12"));
}

}  // namespace
