#pragma once
// The objects of the popup service, on the persistent object: the progress screen on a canvas of its own, and
// one popup canvas holding the shared backdrop with the info and the confirm panels. All start hidden.

namespace engine {
class Object;
}

namespace ui {

class PopUpAndProgressScreenManager;

// Builds the service under `persistentRoot` and returns it, its fields and buttons wired.
PopUpAndProgressScreenManager& BuildPopupService(engine::Object& persistentRoot);

}  // namespace ui
