/*
 * Runs the gift's round trip with the server: the running timer is loaded, counted down locally,
 * the gift is claimed, shown in the popup, and the next timer is loaded. Each request goes out
 * through GetData with its handler put in responseData just before, so the two steps must stay in
 * that order. The single responseData slot is shared by all the requests here, and the handler in
 * it decides what an answer means. The popup's rows stay until PopUpOKButton clears them.
 */
#include "progression/gift/gift_system_manager.h"

#include "core/frame/make_singleton.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "progression/gift/gift_api.h"
#include "progression/gift/gift_reward_item_populator.h"
#include "progression/gift/gift_reward_state_controller.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/sound/sound_manager.h"

namespace progression {

void GiftSystemManager::RefreshLocalGiftTimer() {
    responseData = engine::Bind(*this, &GiftSystemManager::OnRunningGiftTimer);
    GetData(APIConst::GET_RUNNING_GIFT_TIMER());
}

void GiftSystemManager::OnRunningGiftTimer(const std::string& text) {
    RunningLocalGiftTimers answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("gift: the running gift timer could not be read");
        return;
    }
    // Stored only after a successful read, so an unreadable answer leaves the previous one in
    // place.
    runningGiftTimersResponse = answer;
    const RunningLocalGiftTimersDataUnit& unit = answer.data;
    // With a total of 60, an executed time of 45 starts a countdown, while 60 or 75 makes the gift
    // claimable at once.
    if (unit.execution_time < unit.total_time) {
        StartTimer(unit);
    } else {
        // Run out already (a server may report more than the whole): the gift waits to be claimed.
        ClaimGift();
    }
}

void GiftSystemManager::StartTimer(const RunningLocalGiftTimersDataUnit& unit) {
    auto* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) {
        engine::LogError("gift: no timer engine for the gift timer {}", unit._id);
        return;
    }
    timers->AddTimerMaster(GetLocalGiftTimer(unit.total_time, unit.execution_time, unit._id));
}

std::shared_ptr<core::TimerDataUnit> GiftSystemManager::GetLocalGiftTimer(std::int64_t total, std::int64_t executed,
                                                                          const std::string& timerId) {
    auto timer = std::make_shared<core::TimerDataUnit>();
    // The visible countdown is optional: without a parent or a template timerToDestroy stays
    // unset, and the timer is still built and returned.
    if (auto* parent = giftTimerParent.TryGet(); parent != nullptr && giftTimerTemplate) {
        timer->timerToDestroy = engine::Handle<engine::Object>(giftTimerTemplate(*parent));
    }
    timer->timeDuration = total;
    timer->executedTime = executed;
    timer->timerDicID = timerId;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
    // At one second left the gift is ready, once; until then it can't be claimed. The hook is disarmed rather
    // than removed, since the timer engine is inside it.
    auto armed = std::make_shared<bool>(true);
    // The flag is held by a shared_ptr so that every copy of the hook sees the same one. Calls
    // with 3, 2, 1 and 0 seconds left disable the button twice, then call ClaimGift, then do
    // nothing; without the flag the call with 0 would disable the button again.
    timer->onEventTriggeredForExecutionTime = engine::BindTo(*this, [this, armed](std::int64_t secondsLeft) {
        if (!*armed) return;
        if (secondsLeft == 1) {
            *armed = false;
            ClaimGift();
        } else if (auto* button = claimRewardButton.TryGet()) {
            button->SetInteractable(false);
        }
    });
    return timer;
}

// Only opens the gift for claiming, by enabling the button and starting the bounce; the reward
// itself is requested by CollectGift.
void GiftSystemManager::ClaimGift() {
    if (auto* button = claimRewardButton.TryGet()) button->SetInteractable(true);
    if (auto* icon = giftIconAnimatorController.TryGet()) icon->PlayClaimRewardAnimation();
}

void GiftSystemManager::CollectGift() {
    responseData = engine::Bind(*this, &GiftSystemManager::OnGiftCollected);
    GetData(APIConst::GET_GIFT_REWARD());
}

void GiftSystemManager::OnGiftCollected(const std::string& text) {
    CollectGiftResponse answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("gift: the claimed gift could not be read");
        return;
    }
    collectGiftResponse = answer;
    auto* shop = ShopManagerDeux::instance.TryGet();
    ShopItemScript* offer = nullptr;
    if (shop != nullptr) {
        // Both an id unknown to the shop and an entry whose handle no longer resolves leave
        // `offer` null and end in the error below.
        if (const auto found = shop->packDataDic.find(answer.data._id); found != shop->packDataDic.end()) {
            offer = found->second.TryGet();
        }
    }
    if (offer != nullptr) {
        packData = engine::Handle<ShopItemScript>(*offer);
        // `offer` can only have come from the shop, so `shop` needs no null check of its own here.
        shop->OnPurchasedElement(*offer);
        AddRewardRow(*offer, std::to_string(answer.data.quantity));
    } else {
        engine::LogError("gift: the gifted item {} is not in the shop; nothing is granted", answer.data._id);
    }
    // Reached for a missing item too: the popup then opens without a new row, and the next timer
    // is still requested.
    ShowRewards();
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::ClaimGiftRewardSound);
    // The same request as in RefreshLocalGiftTimer, but with another handler, because after a
    // claim the icon has to go back to idle.
    responseData = engine::Bind(*this, &GiftSystemManager::OnNextGiftTimer);
    GetData(APIConst::GET_RUNNING_GIFT_TIMER());
}

void GiftSystemManager::OnNextGiftTimer(const std::string& text) {
    // Done before the answer is read, so that the bounce ends even when the next timer is
    // unreadable.
    if (auto* icon = giftIconAnimatorController.TryGet()) icon->PlayGiftIdleAnimation();
    RunningLocalGiftTimers answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("gift: the next gift timer could not be read");
        return;
    }
    runningGiftTimersResponse = answer;
    if (answer.data.execution_time < answer.data.total_time) StartTimer(answer.data);
}

void GiftSystemManager::AddRewardRow(const ShopItemScript& offer, const std::string& quantity) {
    auto* place = giftRewardPrefabSpawnner.TryGet();
    if (place == nullptr || !giftRewardPrefab) return;
    // The template call itself creates the row under `place`; the component lookup only decides
    // whether it gets filled.
    if (auto* row = giftRewardPrefab(*place).GetComponent<GiftRewardItemPopulator>()) {
        row->PopulateFields(offer.shopPackDataUnit, quantity);
    }
}

void GiftSystemManager::ShowRewards() {
    if (auto* popup = viewGiftRewardsScreen.TryGet()) popup->SetActive(true);
}

void GiftSystemManager::PopUpOKButton() {
    if (auto* place = giftRewardPrefabSpawnner.TryGet()) {
        // Counted before the rows are destroyed, so it records how many the closing popup held.
        giftPrefabSpawnerChildren = static_cast<int>(place->ChildCount());
        for (engine::Object& row : place->Children()) engine::Destroy(row);
    }
    // Moves the list back to its top for the next reward and keeps the horizontal position.
    if (auto* list = claimedGiftRewardsScrollView.TryGet())
        list->SetNormalizedPosition({list->NormalizedPosition().x, 1.0f});
    if (auto* popup = viewGiftRewardsScreen.TryGet()) popup->SetActive(false);
}

}  // namespace progression
