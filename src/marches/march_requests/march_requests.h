#pragma once
// The nine requests that put troops on the map or bring them back. Each successful reply starts the player's
// march timer; every later stage comes from the server's pushes. No reply changes the troop counts on the
// client: the server keeps them, and the set-out screen fetches them afresh each time it opens.
//
// The set-out screen fills the bodies (march_request_records.h) and calls the six JSON ones after its own checks;
// the map's tile popup starts the scouting and the encampment call-back, and a gathering timer's button the
// withdrawal, each with the element it names. Requests may follow one another: each reply is handled on its own,
// with what the map showed (the target's name and cell) when it left.

#include <string>

#include "marches/march_requests/march_reply_records.h"
#include "marches/march_requests/march_request_records.h"

namespace marches {

class MarchRequests {
public:
    // The last castle- or monster-attack reply, and the last scouting reply.
    static AttackResponseMessage& response();
    static ScoutingUserData& scoutingUserData();

    // An attack on `KingdomInfo`'s player.
    static void AttackingEnemy(const RootAttack& body);
    // A scout sent to `KingdomInfo`'s player.
    static void ScoutingEnemy();
    static void AttackingMonster(const MonsterAttack& body);
    static void GrabResourceTile(const ResourceTileScheduleData& body);
    // Brings the troops home from the tile of that map element.
    static void WithdrawResourceTileTroops(const std::string& kingdom_view_id);
    static void ScheduleEncampment(const EncampmentData& body);
    // Brings the troops home from the encampment of that map element.
    static void CallBackTroopsEncampment(const std::string& kingdom_view_id);
    static void ScheduleRally(const RallyAttack& body);
    static void JoinRally(const JoinRallyAttack& body);
};

}  // namespace marches
