#include "app/game/persistent_object.h"

#include "core/frame/make_singleton.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/popups/popup_service_layout.h"

namespace app {

void BuildPersistentObject(engine::World& world) {
    engine::Object& root = world.KeptScene().CreateRoot("[MakeSingleton]");
    auto& singleton = root.AddComponent<core::MakeSingleton>();
    singleton.popUpAndProgressScreenManager = &ui::BuildPopupService(root);
}

}  // namespace app
