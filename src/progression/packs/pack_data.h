#pragma once
// The pack table: each pack's card texts, pictures, the gold and legend coins in it, its further rewards and its
// price. A gear reward shows its row of the gear table.

#include <cstdint>
#include <string>
#include <vector>

#include "army/gear/gear_records.h"
#include "engine/json/json_fields.h"

namespace progression {

// One further reward of a pack. `reward_type` names the kind ("Shop", "Gear", "Vip", "Alliance"); `shop_id` is the
// id of what is given, or for "Alliance" the text shown as its name.
struct Reward {
    std::int32_t quantity = 0;
    std::string reward_type;
    std::string shop_id;
};
VH_JSON_FIELDS(Reward, quantity, reward_type, shop_id)

struct PackageDataUnit {
    std::string _id;
    std::string tagline_top;
    std::string tagline_bottom;
    std::string description;
    std::int64_t gold = 0;
    std::int64_t legendcoins = 0;
    float price = 0.0f;
    std::string banner;
    std::string background_img;
    std::string name;
    std::vector<Reward> rewards;
};
VH_JSON_FIELDS(PackageDataUnit, _id, tagline_top, tagline_bottom, description, gold, legendcoins, price, banner,
               background_img, name, rewards)

struct PackageStatsData {
    std::vector<PackageDataUnit> data;
    static PackageStatsData& Shared();
};
VH_JSON_FIELDS(PackageStatsData, data)

using HeroGearDataUnit = army::HeroGearDataUnit;

}  // namespace progression
