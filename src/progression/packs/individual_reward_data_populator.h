#pragma once
// One further reward on a pack card: its icon, name and count, and what it shows (a shop offer, a gear, a VIP pack).

#include <optional>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/packs/pack_data.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace progression {

class ShopItemScript;
class VIPPointSubScript;

class IndividualRewardDataPopulator final : public engine::Component {
public:
    engine::Handle<engine::Image> rewardsIcon;
    engine::Handle<engine::Label> rewardsName;
    engine::Handle<engine::Label> rewardCount;
    engine::Handle<ShopItemScript> shopItemScript;
    std::optional<HeroGearDataUnit> heroGearDataUnit;
    engine::Handle<VIPPointSubScript> vipPointSubScript;

    void PopulateShopRewards(const Reward& reward, ShopItemScript& offer);
    void PopulateGearRewards(const Reward& reward, const HeroGearDataUnit& gear, const std::string& icon);
    void PopulateVIPRewards(const Reward& reward, VIPPointSubScript& pack, const std::string& icon);
    void PopulateAllianceRewards(const Reward& reward);

private:
    void Show(const std::string& icon, const std::string& name, std::int32_t quantity);
};

}  // namespace progression
