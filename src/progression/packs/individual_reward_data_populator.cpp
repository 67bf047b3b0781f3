/*
 * Turns one resolved reward into a row. Each Populate method but the alliance one first keeps what
 * the reward refers to, then all hand an icon name, a title and the quantity to Show, which writes
 * the widgets that are set.
 */
#include "progression/packs/individual_reward_data_populator.h"

#include "art/icons/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/shop/shop_item_script.h"
#include "progression/vip/vip_point_sub_script.h"
#include "ui/text/shn_converter.h"

namespace progression {

void IndividualRewardDataPopulator::Show(const std::string& icon, const std::string& name, std::int32_t quantity) {
    // An empty icon name means "keep the current picture", which the shop and alliance rewards
    // rely on.
    if (auto* image = rewardsIcon.TryGet(); image != nullptr && !icon.empty()) {
        image->sprite = art::Icons::Shared().Get(icon);
    }
    if (auto* text = rewardsName.TryGet()) text->SetText(name);
    if (auto* count = rewardCount.TryGet()) count->SetText(ui::SHNConverter::GetShorthandNotation(quantity));
}

void IndividualRewardDataPopulator::PopulateShopRewards(const Reward& reward, ShopItemScript& offer) {
    shopItemScript = offer;
    // No icon name is passed, because the sprite is taken from the offer's own image below;
    // without that image the template's picture stays.
    Show({}, offer.shopPackDataUnit.name, reward.quantity);
    // The offer row's own picture.
    if (auto* image = rewardsIcon.TryGet()) {
        if (const auto* icon = offer.itemIconImage.TryGet()) image->sprite = icon->sprite;
    }
}

void IndividualRewardDataPopulator::PopulateGearRewards(const Reward& reward, const HeroGearDataUnit& gear,
                                                        const std::string& icon) {
    heroGearDataUnit = gear;
    // A description "Iron Helm" with the category "Head" reads "Iron Helm (Head)".
    Show(icon, gear.description + " (" + gear.category + ")", reward.quantity);
}

void IndividualRewardDataPopulator::PopulateVIPRewards(const Reward& reward, VIPPointSubScript& pack,
                                                       const std::string& icon) {
    vipPointSubScript = pack;
    Show(icon, pack.vipPointshopUnitdata.title, reward.quantity);
}

void IndividualRewardDataPopulator::PopulateAllianceRewards(const Reward& reward) {
    Show({}, reward.shop_id, reward.quantity);
}

}  // namespace progression
