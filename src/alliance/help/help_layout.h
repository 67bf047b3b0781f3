#pragma once
// The alliance help screen: the members' help requests with help-all, and the gifts waiting to be claimed, on two
// tabs. Its rows are the timer engine's bars, in the two holders it keeps for them.

#include "engine/base/handle.h"

namespace core {
class TimeManager;
}
namespace engine {
class Object;
}

namespace alliance {

class AllianceHelp;
class AllianceManagerDeux;

void BuildHelpScreen(AllianceHelp& help, AllianceManagerDeux& hub, core::TimeManager& timers,
                     const engine::Handle<engine::Object>& place);

}  // namespace alliance
