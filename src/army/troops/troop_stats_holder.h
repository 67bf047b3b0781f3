#pragma once
// One kind under a type's header in the troop roster: picture, tier, name and count.

#include <memory>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace army {

struct TroopDataUnit;

class TroopStatsHolder final : public engine::Component {
public:
    using engine::Component::Component;

    engine::Handle<engine::Image> troopIconImage;
    engine::Handle<engine::Image> troopTierNumberImage;
    engine::Handle<engine::Label> troopNameText;
    engine::Handle<engine::Label> troopCountText;
    std::shared_ptr<TroopDataUnit> troopDataUnit;

    void InitialiseTroopStats(const std::shared_ptr<TroopDataUnit>& row);
};

}  // namespace army
