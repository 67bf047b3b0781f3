#pragma once
// The tutorial's screen: the veil over the game, the dialogue panel with its two guides and the next button,
// the skip button, the arrow and the block that swallows touches while a step waits.

#include "engine/base/handle.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace progression {

class TutorialManager;

// Builds it on `canvasRoot` (a canvas over every screen) and hands its parts to the tutorial.
void BuildTutorialOverlay(engine::Object& canvasRoot, TutorialManager& tutorial,
                          const engine::Handle<engine::Camera>& camera);

}  // namespace progression
