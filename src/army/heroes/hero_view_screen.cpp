/*
 * Carries a hero rename from the input field to the server and back into the interface. changeName
 * asks the shop for a voucher, and whichever callback answers leads to PostRename. A successful
 * reply settles an owned voucher, then calls the handler that Start installed, which updates the
 * label, the hero record and the hero panel. The callbacks hold handles, not pointers, because the
 * screen may be gone when they run.
 */
#include "army/heroes/hero_view_screen.h"

#include <any>

#include "army/heroes/hero_api.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/game_manager.h"
#include "engine/base/log.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"

namespace army {

void HeroViewScreen::Start() {
    // Told of a rename; dropped with the screen.
    updateData = engine::BindTo(*this, [this](const std::any& data) {
        // The pointer form of any_cast yields null for another payload type instead of throwing,
        // so such a notification is ignored.
        const auto* renamed = std::any_cast<HeroViewScreenData>(&data);
        if (renamed == nullptr || renamed->heroName.empty()) return;
        if (engine::Label* label = heroName.TryGet()) label->SetText(renamed->heroName);
        HeroManager* heroes = HeroManager::instance.TryGet();
        Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr;
        if (hero == nullptr || hero->currentData == nullptr) return;
        // The record must change before the panel handler runs, since the panel takes the custom
        // name from it.
        hero->currentData->data.custom_hero_name = renamed->heroName;
        heroes->selectedHeroDetails(hero);
    });
    if (auto* registry = core::GameManager::GetInstance()) registry->dataNoftify.push_back(updateData);
    if (engine::Button* button = done.TryGet()) button->SetInteractable(false);
}

void HeroViewScreen::OnValueChanged(const std::string& newName) {
    engine::Button* button = done.TryGet();
    if (button == nullptr) {
        engine::Log("Done button not set");
        return;
    }
    button->SetInteractable(!newName.empty());
}

// An owned voucher is sent by its shop id as "use", an offer by its pack id as "buynuse". Both
// callbacks copy the name, so later typing doesn't alter the one submitted.
void HeroViewScreen::changeName(engine::InputField& pname) {
    auto* shop = progression::ShopManagerDeux::instance.TryGet();
    if (shop == nullptr || !shop->useVoucher) return;
    const std::string& name = pname.Text();
    auto self = engine::Handle<HeroViewScreen>(*this);
    shop->useVoucher(
        "Other", "Shop", "ChangeHeroName",
        [self, name](progression::ShopItemScript& owned) {
            if (HeroViewScreen* screen = self.TryGet()) {
                screen->PostRename(name, owned.itemDataUnit.shop_id, "use",
                                   engine::Handle<progression::ShopItemScript>(owned));
            }
        },
        [self, name](progression::ShopItemScript& offer) {
            if (HeroViewScreen* screen = self.TryGet())
                screen->PostRename(name, offer.shopPackDataUnit._id, "buynuse", {});
        });
}

void HeroViewScreen::PostRename(const std::string& name, const std::string& shopId, const std::string& type,
                                const engine::Handle<progression::ShopItemScript>& owned) {
    HeroManager* heroes = HeroManager::instance.TryGet();
    if (heroes == nullptr) return;
    const bool paidWithOwned = type == "use";
    auto self = engine::Handle<HeroViewScreen>(*this);
    // The reply handler is set before the post so it is in place when the answer comes. A refused
    // rename changes nothing here: the typed name stays for another try.
    heroes->responseData = [self, name, owned, paidWithOwned](const std::string& answer) {
        const auto renamed = ChangeHeroDataResponseData::RootObject::parse(answer);
        if (!renamed.success) return;
        // Settled before the screen is checked, so an owned voucher is still counted as used if
        // the player closed the screen meanwhile. A bought one has no owned row to update.
        if (paidWithOwned) {
            progression::ShopItemScript* row = owned.TryGet();
            auto* shop = progression::ShopManagerDeux::instance.TryGet();
            if (row != nullptr && shop != nullptr) shop->OnItemUsed(*row, 1);
        }
        HeroViewScreen* screen = self.TryGet();
        if (screen == nullptr) return;
        if (screen->updateData) screen->updateData(HeroViewScreenData{name});
        if (engine::InputField* input = screen->nameInput.TryGet()) input->SetText("");
        screen->OnValueChanged("");
    };
    heroes->PostData(APIConst::CHANGE_HERO_NAME_URL(), {{"heroname", name}, {"shop_id", shopId}, {"type", type}});
}

}  // namespace army
