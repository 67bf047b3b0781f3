#pragma once
// The hall of war's screens: its benefit list in the building's panel (the rally capacity at each level), and the
// alliance's war list, where the members' rallies count down to their start, each with its join button.

#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace marches {

class HallOfWarManagerDeux;

void BuildHallOfWarPanel(engine::Object& panel, HallOfWarManagerDeux& hall);
// The war list over the menu screens, hidden; its rows are the timer holder's, which moves into it.
engine::Object& BuildAllianceWarScreen(engine::Object& canvasRoot, const engine::Handle<engine::Object>& rallies);

}  // namespace marches
