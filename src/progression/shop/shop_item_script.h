#pragma once
// One row of any shop list: an offer (Buy opens the quantity slider) or an owned item (Use starts a use).
//
// The pending timer action is shared by all rows: a timer's speed-up or recall button, or the map's peace
// shield, puts it here before it opens the item screen, and the use router hands the chosen item back to it.

#include <cstdint>
#include <functional>
#include <string>

#include "core/timers/speed_up_data.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/shop/shop_data.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace progression {

class ShopItemScript final : public engine::Component {
public:
    using OnRow = std::function<void(ShopItemScript& row)>;

    engine::Handle<engine::Label> itemName;
    engine::Handle<engine::Label> itemDescriptionText;
    engine::Handle<engine::Image> itemIconImage;
    engine::Handle<engine::Object> itemPriceObject;
    engine::Handle<engine::Image> itemPriceCurrencyIconImage;
    engine::Handle<engine::Label> itemPriceText;
    engine::Handle<engine::Object> itemQuantityObject;
    engine::Handle<engine::Label> itemQuantityText;
    engine::Handle<engine::Button> purchaseItemButton;
    engine::Handle<engine::Button> useItemButton;
    bool isItemToBePurchased = false;  // an offer row
    std::int32_t noOfItems = 0;        // the quantity of the buy or use in progress
    ShopPackDataUnit shopPackDataUnit;
    ItemDataUnit itemDataUnit;
    OnRow onCompleted;  // run once by the next use, then cleared

    // The pending timer action, one for the whole game.
    static inline bool fromTimer = false;
    static inline core::SpeedUpData speedUpData;
    static inline core::RecallData recallData;
    static inline core::OnSpeedUp targetSpeedUp;
    static inline core::OnRecall targetRecall;

    void InitialisePackData(const ShopPackDataUnit& pack);
    void InitialiseItemData(const ItemDataUnit& item);
    void SetIcon(const std::string& icon);
    void SetCountText(const std::string& text);
    // Buy: opens the slider for this offer.
    void PurchaseItemButton();
    // Use: starts a use of this owned item.
    void SelectItem();
    // Sends the buy of `noOfItems` units; each confirmed unit is granted.
    void PurchaseProduct();
    void UseItem(std::int32_t quantity);
    void BuyItem(std::int32_t quantity);
    void BuyAndUse(std::int32_t quantity);
    void onCloseItem();

    // The use router, for an owned row whose use is not a plain request.
    void RouteUse();
    // The plain use request.
    void SendPlainUse();
};

}  // namespace progression
