#pragma once
// A first-generation wounded-kind row's widgets, which nothing fills.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class InputField;
class Label;
}  // namespace engine

namespace army::legacy {

class HealingUnitDataDeux final : public engine::Component {
public:
    engine::Handle<engine::Image> tierIcon;
    engine::Handle<engine::Image> troopIcon;
    engine::Handle<engine::Label> totalTroops;
    engine::Handle<engine::InputField> troopSelected;
};

}  // namespace army::legacy
