/*
 * Turns one shop row into an offer or an owned item and carries a tap on it through to a server
 * request or to whatever opened the shop. Buy passes the row to the quantity slider; BuyItem then
 * records the chosen amount and posts the purchase. Use stores its next step in onCompleted, and
 * UseItem records the amount and runs that step once, ending in SendPlainUse or RouteUse. RouteUse
 * tries the shared pending timer action before it looks at the item's own kind, so a waiting timer
 * has first claim on a matching item.
 */
#include "progression/shop/shop_item_script.h"

#include "art/icons/icon_catalogue.h"
#include "art/icons/icons.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/research/enum_text.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_api.h"
#include "progression/shop/shop_enums.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/shop/shop_slider_script.h"
#include "ui/text/shn_converter.h"

namespace progression {
namespace {

void Show(const engine::Handle<engine::Object>& object, bool on) {
    if (auto* target = object.TryGet()) target->SetActive(on);
}
// Switches the object that carries the button, so the button disappears instead of only being
// disabled.
void Show(const engine::Handle<engine::Button>& button, bool on) {
    if (auto* target = button.TryGet()) target->Owner().SetActive(on);
}

// The legend coins of the alliance shop.
constexpr std::string_view kLegendCoinIcon = "coins";

ShopManagerDeux* Shop() {
    ShopManagerDeux* shop = ShopManagerDeux::instance.TryGet();
    if (shop == nullptr) engine::LogError("shop: no shop in this scene");
    return shop;
}

}  // namespace

// One template serves both kinds of row, so this and InitialiseItemData each set every part that
// differs, the hidden ones as well as the shown ones.
void ShopItemScript::InitialisePackData(const ShopPackDataUnit& pack) {
    isItemToBePurchased = true;
    shopPackDataUnit = pack;
    // Named for what they offer, so that each row and its button can be found by the item's name.
    Owner().SetName(pack.name);
    if (auto* buy = purchaseItemButton.TryGet()) buy->Owner().SetName("Buy " + pack.name);
    if (auto* name = itemName.TryGet()) name->SetText(pack.name);
    if (auto* line = itemDescriptionText.TryGet()) line->SetText(pack.description);
    if (auto* currency = itemPriceCurrencyIconImage.TryGet()) {
        // The catalogue admits only Shop and Alliance offers, so anything that is not Alliance
        // here is priced in gold.
        currency->sprite = art::Icons::Shared().Get(pack.cat == "Alliance" ? kLegendCoinIcon : icons::Gold);
    }
    if (auto* price = itemPriceText.TryGet()) price->SetText(ui::SHNConverter::GetShorthandNotation(pack.price));
    Show(itemPriceObject, true);
    Show(purchaseItemButton, true);
    Show(itemQuantityObject, false);
    Show(useItemButton, false);
}

void ShopItemScript::InitialiseItemData(const ItemDataUnit& item) {
    isItemToBePurchased = false;
    itemDataUnit = item;
    Owner().SetName(item.name);
    if (auto* use = useItemButton.TryGet()) use->Owner().SetName("Use " + item.name);
    if (auto* name = itemName.TryGet()) name->SetText(item.name);
    if (auto* line = itemDescriptionText.TryGet()) line->SetText(item.description);
    SetCountText("x" + ui::SHNConverter::GetShorthandNotation(item.purchasedQuantity));
    Show(itemQuantityObject, true);
    Show(useItemButton, true);
    Show(itemPriceObject, false);
    Show(purchaseItemButton, false);
}

// An empty name keeps the picture the row already has, which for a new row is the template's.
void ShopItemScript::SetIcon(const std::string& icon) {
    if (auto* image = itemIconImage.TryGet(); image != nullptr && !icon.empty()) {
        image->sprite = art::Icons::Shared().Get(icon);
    }
}

void ShopItemScript::SetCountText(const std::string& text) {
    if (auto* count = itemQuantityText.TryGet()) count->SetText(text);
}

void ShopItemScript::PurchaseItemButton() {
    if (auto* slider = ShopSliderScript::Instance()) slider->SetUpSlideVal(*this);
}

void ShopItemScript::SelectItem() {
    ShopSliderScript* slider = ShopSliderScript::Instance();
    if (itemDataUnit.is_directly_used != 0) {
        // The step is only stored here; it runs when UseItem is called with a quantity, so
        // SendPlainUse finds noOfItems already set.
        onCompleted = [](ShopItemScript& row) { row.SendPlainUse(); };
        if (slider != nullptr) slider->SetUpSlideVal(*this);
        return;
    }
    onCompleted = [](ShopItemScript& row) { row.RouteUse(); };
    if (slider == nullptr) return;
    // The direct branch below never calls SetUpSlideVal with this row, so the slider is given the
    // row here, before UseItem.
    slider->currentSelectedPackData = engine::Handle<ShopItemScript>(*this);
    if (itemDataUnit.subCat == "SpeedUp") {
        slider->SetUpSlideVal(*this);
    } else {
        slider->UseItem();
    }
}

void ShopItemScript::SendPlainUse() {
    if (auto* shop = Shop()) shop->SendUse(*this, noOfItems, false);
}

// The order of the tests matters. A pending speed-up or recall of the same kind comes first, then
// the kinds with a use of their own, then boosts, and last a plain close. A SpeedUp item chosen
// with no timer waiting therefore reaches the end and is not spent here.
void ShopItemScript::RouteUse() {
    ShopManagerDeux* shop = Shop();
    if (shop == nullptr) return;
    const std::string& kind = itemDataUnit.subSubCat;
    // Reads speedUpData when it is called, not when it is defined, so the peace shield branch
    // picks up whatever activate() has just stored there.
    auto speedUp = [this] {
        core::SpeedUpData data;
        data.timerID = speedUpData.timerID;
        data.type = speedUpData.type;
        data.quantity = noOfItems;
        data.packData = engine::Handle<ShopItemScript>(*this);
        return data;
    };
    if (targetSpeedUp && fromTimer && speedUpData.type == kind) {
        fromTimer = false;
        // The target is copied before the call because it is a shared static: if the callback
        // assigned a new targetSpeedUp, it would otherwise destroy the function that is still
        // running. Clearing fromTimer first likewise keeps a new pending action set by the
        // callback.
        const core::OnSpeedUp target = targetSpeedUp;
        target(speedUp());
        shop->CloseShop();
        return;
    }
    if (targetRecall && fromTimer && recallData.type == kind) {
        fromTimer = false;
        core::RecallData data;
        data.timerID = recallData.timerID;
        data.type = recallData.type;
        data.kingdomViewTimerDataUnit = recallData.kingdomViewTimerDataUnit;
        data.quantity = noOfItems;
        data.packData = engine::Handle<ShopItemScript>(*this);
        const core::OnRecall target = targetRecall;
        target(data);
        shop->CloseShop();
        return;
    }
    if (kind == "ChangeHero") {
        // The voucher is spent on the hero chosen there, not here.
        fromTimer = false;
        if (shop->openScreenForVoucher) shop->openScreenForVoucher("Other", "Shop", "Change Hero", {});
        return;
    }
    if (kind == "PeaceSheild" && itemDataUnit.subCat == "War") {
        const auto& activate = FeatureLinks::Get().ActivatePeaceShield;
        if (!activate) {
            engine::LogError("shop: a peace shield was chosen, but the map that raises it is not there");
            shop->CloseShop();
            return;
        }
        // Must come before targetSpeedUp is tested and before fromTimer is cleared, since raising
        // the shield may set both.
        activate();
        // The shield's own target consumes the pending action, as a timer's would.
        fromTimer = false;
        if (targetSpeedUp) {
            const core::OnSpeedUp target = targetSpeedUp;
            target(speedUp());
        }
        shop->CloseShop();
        return;
    }
    if (ValueOfName<EnumData::BoostTypes>(kind)) {
        // A pending timer action must not wait on for a later speed-up: it belongs to the timer that opened the shop.
        fromTimer = false;
        // A boost is used one at a time, whatever noOfItems holds.
        shop->SendUse(*this, 1, true);
        shop->CloseShop();
        return;
    }
    // Nothing asked for this item: the shop closes, and a pending timer action (if any) no longer waits on it.
    fromTimer = false;
    shop->CloseShop();
}

void ShopItemScript::PurchaseProduct() {
    ShopManagerDeux* shop = Shop();
    if (shop == nullptr) return;
    // Amount and row are captured for an answer that comes later: the amount by value, because
    // noOfItems may have changed by then, and the row by handle, because it may have been
    // destroyed.
    const std::int32_t units = noOfItems;
    engine::Handle<ShopItemScript> offer(*this);
    shop->PostData(APIConst::PURCHASE_SHOP_ITEM(),
                   {{"shop_id", shopPackDataUnit._id},
                    {"type", "buy"},
                    {"shoptype", shopPackDataUnit.cat},
                    {"quantity", std::to_string(units)}},
                   [offer, units](const std::string&) {
                       auto* row = offer.TryGet();
                       auto* inventory = ShopManagerDeux::instance.TryGet();
                       if (row == nullptr || inventory == nullptr) {
                           engine::LogError("shop: a bought item's offer is gone; its units are not shown");
                           return;
                       }
                       // OnPurchasedElement grants a single unit per call. Buying 3 of an item not
                       // yet owned makes its row on the first call with a count of 1, and the next
                       // two raise it to 3.
                       for (std::int32_t i = 0; i < units; ++i) inventory->OnPurchasedElement(*row);
                   });
}

void ShopItemScript::UseItem(std::int32_t quantity) {
    noOfItems = quantity;
    // The step is moved out and the field cleared before it runs, so it cannot run twice and may
    // store a new onCompleted without losing it. The explicit nullptr is needed because a
    // moved-from std::function is not guaranteed to be empty.
    OnRow run = std::move(onCompleted);
    onCompleted = nullptr;
    if (run) run(*this);
}

void ShopItemScript::BuyItem(std::int32_t quantity) {
    noOfItems = quantity;
    PurchaseProduct();
}

void ShopItemScript::BuyAndUse(std::int32_t quantity) {
    static_cast<void>(quantity);
    OnRow run = std::move(onCompleted);
    onCompleted = nullptr;
    if (run) run(*this);
}

void ShopItemScript::onCloseItem() { engine::Destroy(Owner()); }

}  // namespace progression
