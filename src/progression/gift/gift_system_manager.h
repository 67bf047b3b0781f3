#pragma once
// The personal gift: a server-side timer shown on the gameplay screen; one second before it ends (or at once
// when it ended already) the gift can be claimed. A claim grants one unit of the gifted item, lists it in the
// reward popup and loads the next timer. The popup and its rows also serve other features' rewards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "progression/gift/gift_data.h"

namespace engine {
class Button;
class Object;
class ScrollView;
}  // namespace engine

namespace core {
struct TimerDataUnit;
}

namespace progression {

class GiftRewardStateController;
class ShopItemScript;

class GiftSystemManager final : public core::BaseManager<GiftSystemManager> {
public:
    using RowTemplate = std::function<engine::Object&(engine::Object& parent)>;

    engine::Handle<engine::Object> viewGiftRewardsScreen;  // the reward popup
    engine::Handle<engine::ScrollView> claimedGiftRewardsScrollView;
    RowTemplate giftRewardPrefab;                             // a popup row (GiftRewardItemPopulator)
    engine::Handle<engine::Object> giftRewardPrefabSpawnner;  // where the popup's rows go
    RowTemplate giftTimerTemplate;
    engine::Handle<engine::Object> giftTimerParent;
    engine::Handle<engine::Button> claimRewardButton;
    engine::Handle<GiftRewardStateController> giftIconAnimatorController;
    CollectGiftResponse collectGiftResponse;
    RunningLocalGiftTimers runningGiftTimersResponse;
    std::string collectAllianceGiftResponse;
    engine::Handle<ShopItemScript> packData;
    int giftPrefabSpawnerChildren = 0;

    void RefreshLocalGiftTimer();
    std::shared_ptr<core::TimerDataUnit> GetLocalGiftTimer(std::int64_t total, std::int64_t executed,
                                                           const std::string& timerId);
    void ClaimGift();
    void CollectGift();
    void PopUpOKButton();
    // Adds a popup row for one granted item (other features' rewards too).
    void AddRewardRow(const ShopItemScript& offer, const std::string& quantity);
    void ShowRewards();

    void OnRunningGiftTimer(const std::string& text);
    void OnGiftCollected(const std::string& text);

private:
    void OnNextGiftTimer(const std::string& text);
    void StartTimer(const RunningLocalGiftTimersDataUnit& unit);
};

}  // namespace progression
