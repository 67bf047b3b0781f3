#pragma once
// The forge's screens (gear types, the categories of one, the levels of one category, the owned gear of one
// type) with their row templates, the hero's gear cabinet, and the Forge building's own panel.

#include "engine/base/handle.h"

namespace engine {
class Object;
}
namespace core {
class GameManager;
}

namespace army {

class GearManager;

struct GearScreens {
    engine::Handle<engine::Object> forge;  // the gear types
};

// Registers the four row templates, the icons and level colours, and builds the screens, hidden.
GearScreens BuildGearScreens(engine::Object& screens, GearManager& gear, core::GameManager& registry);
// One slot a gear type, in a row of the hero's screen; a tap lists the owned gear of that type.
void BuildGearCabinet(engine::Object& slots, GearManager& gear);
// The Forge building's panel: the running forge's row and the way into the forge.
void BuildForgePanel(engine::Object& panel, GearManager& gear, const GearScreens& screens);

}  // namespace army
