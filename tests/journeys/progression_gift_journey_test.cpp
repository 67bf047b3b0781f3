// The personal gift: its timer runs on the gift button; when it ends the gift is claimed, listed, owned, and the
// next one starts.
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/shop/shop_manager_deux.h"
#include "support/journey.h"

namespace {

class GiftJourney : public support::Journey {};

TEST_F(GiftJourney, AGiftWhoseTimerEndedIsClaimedOwnedAndFollowedByTheNext) {
    player.Login("new@varnholt.test", "varnholt");
    auto* gift = progression::GiftSystemManager::instance.TryGet();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->claimRewardButton->Interactable());
    // The first gift takes a minute.
    Advance(std::chrono::seconds(61));
    ASSERT_TRUE(gift->claimRewardButton->Interactable());
    const std::size_t owned = progression::ShopManagerDeux::instance->itemDataDic.size();
    player.Tap("Gift", "Claim");
    EXPECT_TRUE(Shown("Gift Received"));
    EXPECT_EQ(progression::ShopManagerDeux::instance->itemDataDic.size(), owned + 1) << "one unit of a new item";
    EXPECT_TRUE(Shown("04:00:00") || Shown("03:59:59")) << "the next gift's timer";
    player.Tap("OK");
    EXPECT_FALSE(Shown("Gift Received"));
    player.Advance(std::chrono::seconds(2));
    EXPECT_FALSE(gift->claimRewardButton->Interactable()) << "the next gift is not ready";
}

TEST_F(GiftJourney, AGiftThatEndedWhileThePlayerWasAwayIsReadyAtStart) {
    player.Login("new@varnholt.test", "varnholt");
    player.Skip(std::chrono::hours(6));  // far past the first gift's end: the server reports it run out
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    auto* gift = progression::GiftSystemManager::instance.TryGet();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->claimRewardButton->Interactable());
}

}  // namespace
