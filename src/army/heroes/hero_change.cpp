// Changing the player's hero for the one shown on the selection screen, paid with a "ChangeHero" voucher: an
// owned one after a confirm, or the shop's offer bought and used at once.

#include <fmt/format.h>

#include "army/heroes/hero_api.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace army {

// Asks for the browsed hero, currentHero, and leaves the player's own hero in selectedHero alone.
// Without a shop, its voucher handler or a browsed hero nothing is asked.
void HeroManager::selectHero() {
    auto* shop = progression::ShopManagerDeux::instance.TryGet();
    if (shop == nullptr || !shop->useVoucher || currentHero.TryGet() == nullptr) return;
    auto self = engine::Handle<HeroManager>(*this);
    shop->useVoucher(
        "Other", "Shop", "ChangeHero",
        [self](progression::ShopItemScript& owned) {
            auto* popups = core::MakeSingleton::Popups();
            if (popups == nullptr) return;
            // The pop-up is answered later, when the item row or the manager may be gone, so both
            // are held by handle and looked up again on YES.
            engine::Handle<progression::ShopItemScript> item(owned);
            popups->LoadConfirmPopUp("Do you want to use: " + owned.itemDataUnit.name, "YES", "NO", [self, item] {
                HeroManager* heroes = self.TryGet();
                progression::ShopItemScript* row = item.TryGet();
                if (heroes == nullptr || row == nullptr) return;
                heroes->PostChangeHero(row->itemDataUnit.shop_id, "use", item);
            });
        },
        [self](progression::ShopItemScript& offer) {
            auto* popups = core::MakeSingleton::Popups();
            if (popups == nullptr) return;
            // The id is copied out, so buying does not depend on the offer's row still existing
            // when the player answers.
            const std::string shopId = offer.shopPackDataUnit._id;
            popups->LoadConfirmPopUp(
                fmt::format("Do you want to buy: {} ({})", offer.shopPackDataUnit.name, offer.shopPackDataUnit.price),
                "YES", "NO", [self, shopId] {
                    if (HeroManager* heroes = self.TryGet()) heroes->PostChangeHero(shopId, "buynuse", {});
                });
        });
}

// Sends the change and sets up what follows its answer. The hero is read at this moment, after the
// confirm, and goes out by its static row's id.
void HeroManager::PostChangeHero(const std::string& shopId, const std::string& type,
                                 const engine::Handle<progression::ShopItemScript>& owned) {
    Hero* hero = currentHero.TryGet();
    if (hero == nullptr) return;
    auto self = engine::Handle<HeroManager>(*this);
    responseData = [self, owned](const std::string&) {
        HeroManager* heroes = self.TryGet();
        if (heroes == nullptr) return;
        if (ui::UINode* close = heroes->closeHeroSelectionScreen.TryGet()) close->GoNextNode();
        // A purchase passes an empty handle, so OnItemUsed runs just for a voucher the player
        // already owned.
        if (progression::ShopItemScript* row = owned.TryGet()) {
            if (auto* shop = progression::ShopManagerDeux::instance.TryGet()) shop->OnItemUsed(*row, 1);
        }
        // No hero is switched here; the refetched record decides which one becomes selected.
        heroes->GetCurrentHero();
    };
    PostData(APIConst::CHANGE_HERO_URL(), {{"hero_stat_id", hero->data._id}, {"shop_id", shopId}, {"type", type}});
}

}  // namespace army
