/*
 * Turns an encampment push into what the player sees. The record is read first, and text that does
 * not parse stops before any step, so running timers stay. The ended stage's timer then goes, the
 * type picks the steps that follow, and the map is fetched last, even for a type the dispatch only
 * logs.
 */
#include "marches/march_events/encampment_events.h"

#include "core/socket/socket_const.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_events/site_event_records.h"

namespace marches {

void EncampmentTimerMaster(const EncampmentCaptureTimerResponse& e) {
    steps::RemoveTimer(e.timer_id);
    if (e.type == SocketConst::ACTION_LOST_ENCAMPMENT_ATTACK) {
        steps::InfoPopup("Encampment Lost");
        steps::HeroRefresh();
        steps::AttackedLook();
    } else if (e.type == SocketConst::ACTION_ENCAMPMENT_BY_YOU ||
               e.type == SocketConst::ACTION_ENCAMPMENT_TILE_OCCUPIED ||
               e.type == SocketConst::ACTION_TROOPS_RETURNED_AFTER_ENCAMPMENT) {
        // These three types end alike, without a popup: the hero is simply fetched again.
        steps::HeroRefresh();
    } else {
        engine::Log("marches: an encampment stage \"{}\" that nothing follows", e.type);
    }
}

void EncampmentEvents::EncampmentTroops(const std::string& json) {
    EncampmentCaptureTimerResponse camp;
    if (!engine::ReadJson(json, camp)) {
        engine::LogWarning("marches: an unreadable encampment push; skipped");
        return;
    }
    EncampmentTimerMaster(camp);
    steps::MapRefresh();
}

}  // namespace marches
