/*
 * Handles two pushes that arrive as JSON text: a completion clears its timer and plays a sound,
 * while news of wounded resolves the plot to its data and requests that Hospital's list. The
 * handlers share no state, and an unreadable payload ends either one before it acts.
 */
#include "army/hospital/hospital_events.h"

#include "army/hospital/hospital_requests.h"
#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "ui/sound/sound_manager.h"

namespace army {

void HospitalEvents::AfterHealingComplete(const std::string& json) {
    if (!engine::ReadJson(json, socketInfoHospital)) {
        engine::LogError("hospital: an unreadable healing completion; skipped");
        return;
    }
    // Clearing the timer brings the wounded list back when that Hospital's screen is open.
    if (core::TimeManager* time = core::TimeManager::instance.TryGet())
        time->ClearTimerMaster(socketInfoHospital.timer_id);
    // Does not depend on the step above: the sound plays even when there was no TimeManager to
    // clear the timer.
    if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
        sound->PlaySound(art::AllGameAudioNames::EventCompletionSound);
    }
}

void HospitalEvents::OnTroopsHopitalised(const std::string& json) {
    OnTroopHospitalized::RootObject wounded;
    if (!engine::ReadJson(json, wounded)) {
        engine::LogError("hospital: an unreadable wounded push; skipped");
        return;
    }
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    if (buildings == nullptr) return;
    const auto found = buildings->plotDataDic.find(wounded.plot_id);
    if (found == buildings->plotDataDic.end() || found->second == nullptr) {
        engine::Log("hospital: wounded for the unknown plot {}; ignored", wounded.plot_id);
        return;
    }
    // The push's own `troop_count` is not used; the list requested here carries the counts per
    // troop kind.
    HospitalRequests::GetInjuredTroopsInHospital(*found->second);
}

}  // namespace army
