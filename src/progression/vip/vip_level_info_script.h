#pragma once
// One page of the VIP carousel: a level's title, its benefits, and the button that fits the player's place:
// add points for a level above, activate on the current level while VIP is off, nothing for a level below.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/vip/vip_stats_data.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class ObjectPool;
}

namespace progression {

class VIPLevelInfoScript final : public engine::Component {
public:
    engine::Handle<ui::ObjectPool> vipObjectPool;
    VIPLevelStatsData vipUnitShopdata;
    engine::Handle<engine::Object> addPointButtonGO;
    engine::Handle<engine::Object> activateVIPLevelGO;
    engine::Handle<engine::Label> vipLevelTitleText;
    engine::Handle<engine::Object> buttonsHolder;  // shown on the centred page only
    std::vector<engine::Handle<engine::Object>> poolObjs;

    void Initialise(const VIPLevelStatsData& level);
    // Shows the activate button exactly when `show`.
    void ShowActivate(bool show);
};

}  // namespace progression
