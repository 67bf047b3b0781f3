#include "marches/march_requests/march_requests.h"

#include "engine/base/log.h"

namespace marches {

AttackResponseMessage& MarchRequests::response() {
    static AttackResponseMessage kept;
    return kept;
}

ScoutingUserData& MarchRequests::scoutingUserData() {
    static ScoutingUserData kept;
    return kept;
}

void MarchRequests::AttackingEnemy(const RootAttack& body) {
    engine::Log("marches: the attack on {} is not built yet", body.other_user_id);
}

void MarchRequests::ScoutingEnemy() { engine::Log("marches: scouting is not built yet"); }

void MarchRequests::AttackingMonster(const MonsterAttack& body) {
    engine::Log("marches: the attack on monster {} is not built yet", body.kingdom_view_id);
}

void MarchRequests::GrabResourceTile(const ResourceTileScheduleData& body) {
    engine::Log("marches: gathering on {} is not built yet", body.kingdom_view_id);
}

void MarchRequests::WithdrawResourceTileTroops(const std::string& kingdom_view_id) {
    engine::Log("marches: the withdrawal from {} is not built yet", kingdom_view_id);
}

void MarchRequests::ScheduleEncampment(const EncampmentData& body) {
    engine::Log("marches: the encampment {} is not built yet", body.kingdom_view_id);
}

void MarchRequests::CallBackTroopsEncampment(const std::string& kingdom_view_id) {
    engine::Log("marches: the call-back from {} is not built yet", kingdom_view_id);
}

void MarchRequests::ScheduleRally(const RallyAttack& body) {
    engine::Log("marches: the rally on {} is not built yet", body.other_user_id);
}

void MarchRequests::JoinRally(const JoinRallyAttack& body) {
    engine::Log("marches: joining rally {} is not built yet", body.rally_id);
}

}  // namespace marches
