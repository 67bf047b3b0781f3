#pragma once
// One pack card: taglines, description, banner and background pictures, the gold and legend-coin rows, a row
// for each further reward, and the price.

#include <functional>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/packs/pack_data.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace progression {

class ShopItemScript;

class IndividualPackDataPopulator final : public engine::Component {
public:
    using RowTemplate = std::function<engine::Object&(engine::Object& parent)>;
    struct FixedRow {
        engine::Handle<engine::Object> row;
        engine::Handle<engine::Label> name;
        engine::Handle<engine::Label> count;
    };

    engine::Handle<engine::Label> packTagLineTop;
    engine::Handle<engine::Label> packTagLineBottom;
    engine::Handle<engine::Label> packDescription;
    engine::Handle<engine::Image> packBannerImage;
    engine::Handle<engine::Image> packBGImage;
    FixedRow goldInPack;
    FixedRow legendCoinsInPack;
    engine::Handle<engine::Object> rewardsPrefabSpawner;
    RowTemplate rewardPrefab;  // a row with an IndividualRewardDataPopulator
    engine::Handle<engine::Label> packPrice;
    PackageDataUnit packageDataUnit;
    engine::Handle<ShopItemScript> packData;

    void PopulateFields(const PackageDataUnit& pack);
    void AssignRewardData(const std::vector<Reward>& rewards);

    // The price as the card shows it: "$", then the figure after one blank of its own ("$  4.99").
    static std::string PriceText(float price);
};

}  // namespace progression
