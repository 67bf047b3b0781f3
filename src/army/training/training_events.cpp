/*
 * Passes the server's word that a training has finished to the troop manager, which clears the
 * training's timer, and then plays the completion sound.
 */
#include "army/training/training_events.h"

#include <string>

#include "army/troops/troop_manager.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/net/socketio_event.h"
#include "ui/sound/sound_manager.h"

namespace army {

void TrainingEvents::AfterTroopsTrainingComplete(core::VHSocketManager& /*channel*/,
                                                 const engine::SocketIoEvent& event) {
    const std::string text(event.Arg(0));
    engine::Log("AfterTroopsTrainingComplete: {}", text);
    if (TroopManager* troops = TroopManager::instance.TryGet()) troops->OnTrainingUpdateSocketResponse(text);
    // The sound is looked up apart from the manager, so it still plays when there is no troop
    // manager.
    if (ui::SoundManager* sounds = core::MakeSingleton::Sound()) {
        sounds->PlaySound(art::AllGameAudioNames::EventCompletionSound);
    }
}

}  // namespace army
