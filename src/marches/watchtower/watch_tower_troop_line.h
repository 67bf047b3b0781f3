#pragma once
// One line of a warning row's troop bar: a troop type (or "Troops") and its count or a rough range.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace marches {

class WatchTowerTroopLine final : public engine::Component {
public:
    engine::Handle<engine::Label> troopTypeText;
    engine::Handle<engine::Label> troopCountText;
};

}  // namespace marches
