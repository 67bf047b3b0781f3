#pragma once
// What the set-out screen sends, gathered before the target's body is made: the troops, the hero and what each
// target adds. One function turns it into the target's body and hands it to that target's request.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "marches/march_requests/march_request_records.h"
#include "marches/set_out/set_out_target.h"

namespace marches {

struct SetOutSend {
    SetOutTarget target = SetOutTarget::None;
    std::vector<SetOutTroop> troops;
    std::string user_hero_id;  // empty when the hero stays home
    std::string hero_stat_key;
    // A castle: the player attacked or rallied on.
    std::string other_user_id;
    std::string other_username;
    // A rally.
    std::int32_t rally_start_time = 0;
    std::string alliance_id;
    std::string alliance_name;
    glm::ivec2 ownerCell{0};  // the player's castle
    // A rally joined.
    std::string rally_id;
    // An encampment, a monster or a tile: its map element; an encampment's cell and kingdom.
    std::string kingdom_view_id;
    glm::ivec2 cell{0};
    std::string kingdom_id;
    std::int32_t level = 0;  // a monster's
};

// The bodies, as the server takes them.
RootAttack AttackBody(const SetOutSend& send);
RallyAttack RallyBody(const SetOutSend& send);
JoinRallyAttack JoinRallyBody(const SetOutSend& send);
EncampmentData EncampmentBody(const SetOutSend& send);
MonsterAttack MonsterBody(const SetOutSend& send);
ResourceTileScheduleData ResourceTileBody(const SetOutSend& send);

// The target's body, to the target's request. Nothing for no target.
void SendMarch(const SetOutSend& send);

}  // namespace marches
