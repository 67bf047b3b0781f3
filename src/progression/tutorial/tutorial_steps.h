#pragma once
// The steps of the tutorial, in order: the game's first five minutes, told by its two guides.

#include <vector>

#include "progression/tutorial/tutorial_data_unit.h"

namespace engine {
class Scene;
}

namespace progression {

// The guides' names, as their portraits show them.
inline constexpr const char* kLeftGuideName = "Corwin, Steward";
inline constexpr const char* kRightGuideName = "Brenna, Marshal";

// Every checkpoint is a line of dialogue with the next button and no target, so that a tutorial resumed there
// can always go on, whatever the city holds by then.
std::vector<TutorialDataUnit> TutorialSteps(engine::Scene& scene);

}  // namespace progression
