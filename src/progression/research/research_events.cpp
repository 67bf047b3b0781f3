/*
 * Handles the server's push for a finished research: the push is read, the lesson is raised in
 * ResearchManager, the boosts are refreshed and the sound is played. A push that can't be read, or
 * that finds no manager, is logged and dropped before anything changes.
 */
#include "progression/research/research_events.h"

#include "core/frame/make_singleton.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "progression/research/research_manager.h"
#include "progression/shop/feature_links.h"
#include "ui/sound/sound_manager.h"

namespace progression {

void ResearchEvents::AfterResearchComplete(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    core::VHSocketManager::LogHandler("AfterResearchComplete", &event);
    ResearchSocketResponseDataUnit unit;
    if (!event.ReadArg(0, unit)) {
        engine::LogError("research: a completion push could not be read");
        return;
    }
    auto* research = ResearchManager::instance.TryGet();
    if (research == nullptr) {
        engine::LogError("research: a completion push came with no research in the scene");
        return;
    }
    // A lesson the manager doesn't know is just logged there, so the refresh and the sound still
    // follow.
    research->IncrementLevelOfReserach(unit.chapter_id, unit.lesson_id);
    // The stronghold's totals follow the lessons: a finished one changes them at once.
    if (FeatureLinks::Get().RefreshActiveBoosts) FeatureLinks::Get().RefreshActiveBoosts();
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::EventCompletionSound);
}

}  // namespace progression
