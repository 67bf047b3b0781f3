/*
 * Requests the alliance's rallies through the alliance hub and passes the parsed answer to the
 * hall of war. The reply handler is put on the hub before GetData is called, so the answer finds
 * it in place.
 */
#include "marches/rallies/alliance_rally_list.h"

#include "alliance/hub/alliance_manager_deux.h"
#include "core/frame/api_const.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/rallies/rally_list_records.h"

namespace marches {

void AllianceRallyList::GetAllRallyForParticularAllianceAPIHit(
    std::function<void()> onAllRunningRallyInAllianceLoaded) {
    alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) {
        engine::LogWarning("hall of war: no alliance to ask for its rallies");
        return;
    }
    hub->responseData = [done = std::move(onAllRunningRallyInAllianceLoaded)](const std::string& text) {
        AllRallyData reply;
        if (!engine::ReadJson(text, reply)) {
            engine::LogWarning("hall of war: an unreadable rally list of the alliance; none listed");
        } else if (HallOfWarManagerDeux* hall = HallOfWarManagerDeux::instance.TryGet()) {
            hall->OnAllianceRallies(reply);
        }
        // Runs after an unreadable answer or without a hall of war too, so the caller can go on;
        // without a hub no request is made and it is not called.
        if (done) done();
    };
    hub->GetData(
        APIConst::OnBase("api/auth/getallrally?alliance_id=" + engine::UrlEncode(hub->ownAllianceUIData.alliance_id)));
}

}  // namespace marches
