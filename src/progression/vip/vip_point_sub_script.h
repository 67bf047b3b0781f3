#pragma once
// One VIP pack row: a point pack (adds points) or a validity pack (activates VIP or extends it).

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/vip/vip_stats_data.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace progression {

class VIPPointSubScript final : public engine::Component {
public:
    engine::Handle<engine::Image> packIcon;
    engine::Handle<engine::Label> vipPointText;
    engine::Handle<engine::Label> priceText;
    engine::Handle<engine::Label> subPriceText;  // the validity button's price
    engine::Handle<engine::Label> descriptionText;
    engine::Handle<engine::Object> addPointGO;
    engine::Handle<engine::Object> subGO;
    EnumData::VIPShopType vipShoptype = EnumData::VIPShopType::Point;
    VIPPointSubData vipPointshopUnitdata;

    void InitialiseVPPointSub(const VIPPointSubData& pack, const std::string& icon);
    // The add-points button: buys the pack's points.
    void GetPoints();
    // The validity button: activates VIP, asking first when more than 29 days are left.
    void GetSubscription();
    // Whether a validity pack bought with this many seconds of VIP left asks first.
    static bool AsksBeforeRefresh(std::int64_t secondsLeft);
};

}  // namespace progression
