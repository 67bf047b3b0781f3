#pragma once
// The one object kept for the whole run through which every class reaches the popups, the sound and the
// game-state object. The first one to wake becomes `instance` and is kept across scene loads; any later one
// destroys its own object, so a scene may carry one without doubling the services.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace ui {
class PopUpAndProgressScreenManager;
class SoundManager;
class CheckForAudioListners;
}  // namespace ui

namespace core {

class GameStateScript;

class MakeSingleton final : public engine::Component {
public:
    static inline engine::Handle<MakeSingleton> instance;

    engine::Handle<GameStateScript> gameStateManager;
    engine::Handle<ui::PopUpAndProgressScreenManager> popUpAndProgressScreenManager;
    engine::Handle<ui::SoundManager> soundManager;
    engine::Handle<ui::CheckForAudioListners> checkForAudioListners;

    void Awake() override;

    // The popup service of the run, or null before the persistent object exists.
    static ui::PopUpAndProgressScreenManager* Popups();
    static ui::SoundManager* Sound();
};

}  // namespace core
