#pragma once
// One level button of the VIP screen: its number and, while the points don't reach it, a lock.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/vip/vip_stats_data.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace progression {

class VIPScript final : public engine::Component {
public:
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Object> levelLockedImage;
    VIPLevelStatsData vipUnitShopData;

    void SetLocked(bool locked);
    // Opens the level pages on this level.
    void OpenVIPLevel();
};

}  // namespace progression
