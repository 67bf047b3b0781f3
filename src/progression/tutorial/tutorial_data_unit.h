#pragma once
// One step of the tutorial: a line of dialogue with its guide, the target that alone takes the touch, how the
// arrow or camera gets there, how long touches stay blocked, and whether reaching it is saved as a checkpoint.
//
// Most targets are made while the game runs (a building placed on its plot, a row of a list), so a step names
// its target by a finder that runs when the step starts; `goToIndicate` holds what it found.

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "progression/tutorial/tutorial_enums.h"

namespace engine {
class Object;
}

namespace progression {

struct TutorialObject {
    engine::Handle<engine::Object> goToIndicate;  // empty: the step has no target
    bool isInWorld = false;                       // an object of the castle view, else a control of the interface
    std::function<engine::Object*()> find;        // when set, fills goToIndicate as the step starts
    std::string label;                            // what the finder looks for, for the log
};

struct TutorialDataUnit {
    std::string message;  // "-" or empty: no dialogue
    EnumData::TutorialGuide guidPosition = EnumData::TutorialGuide::None;
    bool enableNextButton = false;
    TutorialObject tutorialObject;
    EnumData::TranslationEnum translationObject = EnumData::TranslationEnum::None;
    float waitTimeForStep = 0.0f;
    bool isCheckPoint = false;
    // When set and true as the step starts (or while it waits for its target), the work it asks for is done
    // already, as after a restart: the step goes by itself.
    std::function<bool()> doneAlready;
};

// A listed object whose colliders or buttons are switched off while the tutorial runs.
struct DisableObject {
    engine::Handle<engine::Object> gameObjectToDisable;
    EnumData::ComponentsToDisable componentToDisable = EnumData::ComponentsToDisable::BoxCollider;
};

}  // namespace progression
