/*
 * Fills one reward row with a shop item's name, icon and "x" count, skipping a widget that is not
 * set.
 */
#include "progression/gift/gift_reward_item_populator.h"

#include "art/icons/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/shop/shop_data.h"
#include "progression/shop/shop_manager_deux.h"

namespace progression {

void GiftRewardItemPopulator::PopulateFields(const ShopPackDataUnit& item, const std::string& quantity) {
    if (auto* name = itemNameText.TryGet()) name->SetText(item.name);
    if (auto* icon = itemIcon.TryGet()) {
        if (const auto* shop = ShopManagerDeux::instance.TryGet()) {
            // The picture name comes from the shop's data for the item's subSubCat; without a shop
            // or a name the sprite stays.
            const std::string& picture = shop->GetShopDataByType(item.subSubCat).iconImage;
            if (!picture.empty()) icon->sprite = art::Icons::Shared().Get(picture);
        }
    }
    if (auto* count = itemQuantityText.TryGet()) count->SetText("x" + quantity);
}

}  // namespace progression
