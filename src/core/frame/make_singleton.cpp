#include "core/frame/make_singleton.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace core {

void MakeSingleton::Awake() {
    if (instance.Alive() && instance.TryGet() != this) {
        engine::Destroy(Owner());
        return;
    }
    instance = engine::Handle<MakeSingleton>(*this);
    engine::Object* root = &Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    engine::GetWorld().KeepAcrossLoads(*root);
}

ui::PopUpAndProgressScreenManager* MakeSingleton::Popups() {
    MakeSingleton* singleton = instance.TryGet();
    return singleton != nullptr ? singleton->popUpAndProgressScreenManager.TryGet() : nullptr;
}

ui::SoundManager* MakeSingleton::Sound() {
    MakeSingleton* singleton = instance.TryGet();
    return singleton != nullptr ? singleton->soundManager.TryGet() : nullptr;
}

}  // namespace core
