/*
 * Turns the pushed king reward into shop grants and reward popup rows. The payload is parsed first
 * and the shop looked up next, so a failure of either grants nothing.
 */
#include "messaging/profiles/king_reward_events.h"

#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"

namespace messaging {

void KingRewardEvents::RewardForKingTitle(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    engine::Log("king reward: {}", event.Arg(0));
    KingTitleRewardResponce reward;
    if (!engine::ReadJson(event.Arg(0), reward)) return engine::LogError("king reward: an unreadable payload");
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    progression::GiftSystemManager* gifts = progression::GiftSystemManager::instance.TryGet();
    if (shop == nullptr) return engine::LogWarning("king reward: no shop; nothing granted");
    bool shown = false;
    // Entries stand alone: an unknown id skips just that entry, and an id listed twice is granted
    // twice.
    for (const Rewarddata& entry : reward.rewarddata) {
        progression::ShopItemScript* offer = shop->GetShopItemScriptDataFromShopID(entry.shop_id);
        if (offer == nullptr) {
            engine::LogWarning("king reward: no offer {}; skipped", entry.shop_id);
            continue;
        }
        shop->OnPurchasedElement(*offer);
        // The grant above does not depend on the popup; without a gift manager the items are still
        // given, just not listed.
        if (gifts != nullptr) {
            gifts->AddRewardRow(*offer, std::to_string(entry.quantity));
            shown = true;
        }
    }
    // Opens once after the loop, and not at all when no row was added; a true flag also means
    // gifts is not null.
    if (shown) gifts->ShowRewards();
}

}  // namespace messaging
