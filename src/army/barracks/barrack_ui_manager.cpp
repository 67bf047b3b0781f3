/*
 * Runs a camera move as one state switch with a clip, plus a separate coroutine per listed object
 * for the fades. The coroutines share the entries of myTransObjs: isHidden picks the direction and
 * is flipped at the end, and isOnTransit marks a running fade for ifTransitsOver.
 */
#include "army/barracks/barrack_ui_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_enum_names.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"

namespace army {

using State = EnumData::CameraStateBarrack;

void BarrackUIManager::DoTransition() {
    engine::Log("BarrackUIManager, DoTransition()");
    ToggleCameraAnime();
    for (std::size_t i = 0; i < myTransObjs.size(); ++i) StartTask(Transition(i));
}

// The state changes here at once, ahead of the clip, and it changes even when no animator is
// found.
void BarrackUIManager::ToggleCameraAnime() {
    engine::Log("Current camera state: {}", engine::NameOf(camState));
    engine::Animator* animator = anime.TryGet();
    switch (camState) {
        case State::TroopSelectionWall:
            if (animator != nullptr) animator->Play("GettingOut");
            camState = State::BarrackScene;
            break;
        case State::BarrackScene:
            if (animator != nullptr) animator->Play("GoingIn");
            camState = State::TroopSelectionWall;
            break;
        case State::TroopTrainingScreen:
            break;
    }
    if (animator == nullptr) engine::LogWarning("barracks: no camera animator for the move");
}

bool BarrackUIManager::ifTransitsOver() const {
    // An empty list counts as finished.
    return std::none_of(myTransObjs.begin(), myTransObjs.end(),
                        [](const TransitioningObjects& entry) { return entry.isOnTransit; });
}

engine::Task BarrackUIManager::Transition(std::size_t index) {
    if (index >= myTransObjs.size() || !myTransObjs[index].isSprite) co_return;
    // Entries are addressed by index throughout, since a reference into the vector could dangle if
    // the list changed while the task waits.
    myTransObjs[index].isOnTransit = true;
    const bool fadeIn = myTransObjs[index].isHidden;
    engine::Object* object = myTransObjs[index].barrackObjMat.TryGet();
    engine::WorldSprite* sprite = object != nullptr ? object->GetComponent<engine::WorldSprite>() : nullptr;
    if (sprite == nullptr) {
        engine::LogWarning("barracks: a faded entry has no sprite");
    } else {
        // The sprite may be destroyed between frames, so it is looked up again on each pass and
        // the loop ends when it is gone.
        const engine::Handle<engine::WorldSprite> held(*sprite);
        // The test comes before each step, so the last one may pass 1 or 0.
        while (engine::WorldSprite* shown = held.TryGet()) {
            float& alpha = shown->color.a;
            if (fadeIn ? alpha >= 1.0f : alpha <= 0.0f) break;
            // With the default speed of 2 a full fade takes about half a second: a frame of 0.02 s
            // moves alpha by 0.04, so 0 to 1 needs about 25 frames.
            alpha += (fadeIn ? 1.0f : -1.0f) * speed * engine::Time().deltaTime;
            co_await engine::NextFrame();
        }
    }
    if (index < myTransObjs.size()) {
        myTransObjs[index].isOnTransit = false;
        // Flipped even if the sprite was missing, which keeps the entry in step with the others
        // for the next move.
        myTransObjs[index].isHidden = !myTransObjs[index].isHidden;
    }
}

}  // namespace army
