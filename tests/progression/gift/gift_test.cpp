// The personal gift's states: running, ready at one second left or at once when already run out (also when the
// server reports more than the whole), and a claim that grants one unit whatever the gift's amount.
#include <gtest/gtest.h>

#include "core/timers/time_manager.h"
#include "core/timers/timer_coroutiner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "progression/gift/gift_reward_item_populator.h"
#include "progression/gift/gift_reward_state_controller.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/shop/shop_fixture.h"

namespace {

// Drives the gift manager with the timer answers a server would send and watches the claim button
// and the icon together. A test calls MakeShop, then MakeGift, then usually Running to start a
// countdown and Seconds to let game time pass. Ready then tells whether the manager has opened the
// gift for claiming. The popup test skips the timer and adds a reward row directly.
class GiftTest : public progression_test::ShopTest {
protected:
    void MakeGift() {
        engine::Object& host = screen->AddChild("Gift");
        timers = &host.AddComponent<core::TimeManager>();
        host.AddComponent<core::TimerCoroutiner>();
        gift = &host.AddComponent<progression::GiftSystemManager>();
        auto& icon = host.AddChild("Icon").AddComponent<progression::GiftRewardStateController>();
        gift->giftIconAnimatorController = icon;
        gift->claimRewardButton = engine::MakeButton(host, "Claim");
        // The button starts disabled, so a true Ready() can only come from the gift's own code.
        gift->claimRewardButton->SetInteractable(false);
        gift->viewGiftRewardsScreen = host.AddChild("Popup");
        gift->viewGiftRewardsScreen->SetActive(false);
        gift->giftRewardPrefabSpawnner = gift->viewGiftRewardsScreen->AddChild("Rows");
        // The prefab is a function that builds a fresh row under the parent it is given; the
        // manager calls it for a reward row.
        gift->giftRewardPrefab = [](engine::Object& parent) -> engine::Object& {
            engine::Object& row = parent.AddChild("Row");
            auto& script = row.AddComponent<progression::GiftRewardItemPopulator>();
            script.itemQuantityText = engine::MakeLabel(row, "");
            return row;
        };
        Frame();
    }
    // The time left is total less executed, in seconds: 0 of 10 leaves ten, 10 of 10 leaves none,
    // and 14 of 10 would be minus four.
    void Running(std::int64_t executed, std::int64_t total) {
        gift->OnRunningGiftTimer(R"({"success":true,"data":{"_id":"g1","execution_time":)" + std::to_string(executed) +
                                 R"(,"total_time":)" + std::to_string(total) + "}}");
    }
    // Game time in the engine's largest steps (a frame counts a third of a second at most).
    void Seconds(int seconds) {
        for (int step = 0; step < seconds * 3; ++step) Frame(1.0 / 3.0);
    }
    // Both signs must agree; a button enabled without the active icon does not count as ready.
    bool Ready() const { return gift->claimRewardButton->Interactable() && gift->giftIconAnimatorController->isActive; }

    core::TimeManager* timers = nullptr;
    progression::GiftSystemManager* gift = nullptr;
};

TEST_F(GiftTest, AGiftBecomesReadyAtTheTickWithOneSecondLeft) {
    MakeShop();
    MakeGift();
    Running(0, 10);
    // The timer is registered under the _id from the answer.
    EXPECT_TRUE(timers->ContainsTimerID("g1"));
    Seconds(8);  // 10, 9, ..., 3 shown
    EXPECT_FALSE(Ready());
    Seconds(2);  // 2, then 1: ready
    EXPECT_TRUE(Ready());
}

TEST_F(GiftTest, AGiftRunOutAtStartIsReadyAtOnceEvenWhenReportedPastItsEnd) {
    MakeShop();
    MakeGift();
    for (const auto& [executed, total] : {std::pair<int, int>{10, 10}, {14, 10}}) {
        // The first pass leaves the gift ready, so both signs are put back; otherwise the second
        // pass would succeed without doing anything.
        gift->claimRewardButton->SetInteractable(false);
        gift->giftIconAnimatorController->PlayGiftIdleAnimation();
        Running(executed, total);
        EXPECT_TRUE(Ready()) << executed << " of " << total;
        // With no time left the gift skips the countdown altogether, so no timer is registered for
        // it.
        EXPECT_FALSE(timers->ContainsTimerID("g1"));
    }
}

TEST_F(GiftTest, APopupRowShowsTheGiftsAmountAndOkEmptiesThePopup) {
    MakeShop();
    MakeGift();
    gift->AddRewardRow(Offer("grain"), "500");
    gift->ShowRewards();
    ASSERT_EQ(gift->giftRewardPrefabSpawnner->ChildCount(), 1u);
    engine::Object& row = *gift->giftRewardPrefabSpawnner->Children().begin();
    EXPECT_EQ(row.GetComponent<progression::GiftRewardItemPopulator>()->itemQuantityText->Text(), "x500");
    // Hiding the popup must not clear it. Only the OK button empties the rows, which the steps
    // below check.
    gift->viewGiftRewardsScreen->SetActive(false);
    gift->viewGiftRewardsScreen->SetActive(true);
    EXPECT_EQ(gift->giftRewardPrefabSpawnner->ChildCount(), 1u) << "hidden and shown, the rows stay";
    gift->PopUpOKButton();
    // The frame lets any deferred removal finish before the rows are counted.
    Frame();
    EXPECT_EQ(gift->giftRewardPrefabSpawnner->ChildCount(), 0u);
    EXPECT_FALSE(gift->viewGiftRewardsScreen->ActiveSelf());
}

}  // namespace
