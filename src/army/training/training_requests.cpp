/*
 * Sends the two training requests through the dashboard pipeline with the login token and hands
 * the raw JSON answers to the troop manager, which reads them. Both calls return at once, and the
 * work goes on in callbacks that look the manager up again. The only state kept here is the flag
 * that tells when the start-up fetch has been dealt with.
 */
#include "army/training/training_requests.h"

#include "army/troops/troop_api.h"
#include "army/troops/troop_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "ui/sound/sound_manager.h"

namespace army {

void TrainingRequests::TrainTroops(std::int32_t total_troop_count, const std::string& troop_stats_id,
                                   const std::string& plot_id, const std::string& building_id,
                                   EnumData::TypeAction typeAction) {
    // Without a manager nothing is sent, as nobody could take the answer.
    TroopManager* troops = TroopManager::instance.TryGet();
    if (troops == nullptr) return;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMaster(APIConst::ADD_TROOPS_FOR_TRAIN_URL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                               {{"troop_statistics_id", troop_stats_id},
                                {"total_troops_count", std::to_string(total_troop_count)},
                                {"building_id", building_id},
                                {"plot_id", plot_id},
                                {"type", std::string(engine::NameOf(typeAction))}},
                               [owner = engine::Handle<TroopManager>(*troops), typeAction](const std::string& json) {
                                   // The answer may come after the manager is gone, hence the
                                   // handle. The type travels along because the answer's record
                                   // does not say whether the training was instant, and the
                                   // manager treats the two differently.
                                   if (TroopManager* live = owner.TryGet())
                                       live->OnTroopsScheduledToAdd(json, typeAction);
                                   if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
                                       sound->PlaySound(art::AllGameAudioNames::TroopTrainingBeginSound);
                                   }
                               });
}

void TrainingRequests::GetRunningBarrackTrainingsFromMainServer() {
    // Lowered before the request goes out, so that a poll cannot see the true of an earlier fetch.
    runningTroopTrainingGetSetDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::GET_TROOPS_TRAINING_TIMER_URL(), pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [](const std::string& json) {
                            if (TroopManager* troops = TroopManager::instance.TryGet()) {
                                troops->TroopOnGoingTrainings(json);
                            }
                            // Raised after the manager has restored the timers, so whoever waits
                            // on it finds them in place. It is raised without a manager too, which
                            // keeps the wait from hanging on that.
                            runningTroopTrainingGetSetDone = true;
                        });
}

}  // namespace army
