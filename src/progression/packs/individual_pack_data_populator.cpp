/*
 * Fills a pack card: the texts and two fixed currency rows straight from the pack, then one row
 * per further reward, chosen by its reward_type. Shop, gear and VIP rewards are looked up by
 * shop_id through their managers' singletons, so those must be loaded before the card is filled. A
 * reward that cannot be resolved is skipped and the rest still get their rows. The price and the
 * pictures are set by IAPManager.
 */
#include "progression/packs/individual_pack_data_populator.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "progression/packs/iap_manager.h"
#include "progression/packs/individual_reward_data_populator.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/vip/vip_manager.h"
#include "progression/vip/vip_point_sub_script.h"
#include "ui/text/float_text.h"
#include "ui/text/shn_converter.h"

namespace progression {
namespace {

// An amount of zero or less hides the whole row and leaves its texts untouched; the card's fitting
// then leaves the hidden row out of the height.
void ShowFixed(const IndividualPackDataPopulator::FixedRow& row, const char* name, std::int64_t amount) {
    engine::Object* shown = row.row.TryGet();
    if (shown != nullptr) shown->SetActive(amount > 0);
    if (amount <= 0) return;
    if (auto* text = row.name.TryGet()) text->SetText(name);
    if (auto* count = row.count.TryGet()) count->SetText(ui::SHNConverter::GetShorthandNotation(amount));
}

}  // namespace

std::string IndividualPackDataPopulator::PriceText(float price) { return "$  " + ui::ShortestFloatText(price); }

// Meant to be called once per card: reward rows are added to the spawner and none are removed
// here.
void IndividualPackDataPopulator::PopulateFields(const PackageDataUnit& pack) {
    packageDataUnit = pack;
    if (auto* text = packTagLineTop.TryGet()) text->SetText(pack.tagline_top);
    if (auto* text = packTagLineBottom.TryGet()) text->SetText(pack.tagline_bottom);
    if (auto* text = packDescription.TryGet()) text->SetText(pack.description);
    ShowFixed(goldInPack, "Gold", pack.gold);
    ShowFixed(legendCoinsInPack, "Legend Coins", pack.legendcoins);
    AssignRewardData(pack.rewards);
}

void IndividualPackDataPopulator::AssignRewardData(const std::vector<Reward>& rewards) {
    engine::Object* place = rewardsPrefabSpawner.TryGet();
    if (place == nullptr || !rewardPrefab) {
        engine::LogError("packs: a card without a place for its reward rows");
        return;
    }
    // Each branch calls this only after its lookup has succeeded, so a skipped reward leaves no
    // blank row behind. The result is null when the template carries no
    // IndividualRewardDataPopulator.
    auto makeRow = [this, place]() -> IndividualRewardDataPopulator* {
        return rewardPrefab(*place).GetComponent<IndividualRewardDataPopulator>();
    };
    for (const Reward& reward : rewards) {
        // The kinds are compared exactly, case included: "vip" would end in the unknown-kind
        // warning.
        if (reward.reward_type == "Shop") {
            auto* shop = ShopManagerDeux::instance.TryGet();
            ShopItemScript* offer = nullptr;
            if (shop != nullptr) {
                if (const auto found = shop->packDataDic.find(reward.shop_id); found != shop->packDataDic.end()) {
                    offer = found->second.TryGet();
                }
            }
            if (offer == nullptr) {
                engine::LogError("packData for given shopId({})  does not exist", reward.shop_id);
                continue;
            }
            // One handle serves the whole card, so with several shop rewards it ends up at the
            // last one found.
            packData = *offer;
            if (auto* row = makeRow()) row->PopulateShopRewards(reward, *offer);
        } else if (reward.reward_type == "Gear") {
            auto* iap = IAPManager::instance.TryGet();
            if (iap == nullptr) continue;
            const auto& gears = iap->allHeroGearStatsData.data;
            // Searches the gear table that IAPManager copied in its onInit; the reward's shop_id
            // is matched against the gear's _id.
            const auto gear = std::find_if(gears.begin(), gears.end(),
                                           [&reward](const HeroGearDataUnit& g) { return g._id == reward.shop_id; });
            if (gear == gears.end()) {
                engine::LogWarning("packs: no gear {} for a pack's reward", reward.shop_id);
                continue;
            }
            if (auto* row = makeRow()) row->PopulateGearRewards(reward, *gear, iap->GearIconOf(gear->type));
        } else if (reward.reward_type == "Vip") {
            auto* vip = VIPManager::instance.TryGet();
            VIPPointSubScript* pack = vip != nullptr ? vip->GetPointsForVIPPointPackID(reward.shop_id) : nullptr;
            if (pack == nullptr) {
                engine::LogWarning("packs: no VIP pack {} for a pack's reward", reward.shop_id);
                continue;
            }
            // A non-null `pack` implies that `vip` was found, so it is used here without another
            // check.
            if (auto* row = makeRow()) row->PopulateVIPRewards(reward, *pack, vip->buyVipPointIcon);
        } else if (reward.reward_type == "Alliance") {
            // Needs no lookup, as the reward carries its own display text in shop_id.
            if (auto* row = makeRow()) row->PopulateAllianceRewards(reward);
        } else {
            engine::LogWarning("packs: a reward of unknown kind '{}'", reward.reward_type);
        }
    }
}

}  // namespace progression
