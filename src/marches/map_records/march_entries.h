#pragma once
// The marches that a map element reports, one list for each way a march can touch it. Each entry gives the
// march's state (0: nothing to show) and the cell of its other end; the key of that cell names the other end.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

// A cell as the server writes it in the march lists.
struct Coordinates {
    std::int32_t center_x = 0;
    std::int32_t center_y = 0;
};
VH_JSON_FIELDS(Coordinates, center_x, center_y)

// Sent from this element to a castle.
struct AttackingTo {
    std::int32_t state = 0;
    Coordinates defenderinfo;
};
VH_JSON_FIELDS(AttackingTo, state, defenderinfo)

// Coming at this castle.
struct AttackingBy {
    std::int32_t state = 0;
    Coordinates attackerinfo;
};
VH_JSON_FIELDS(AttackingBy, state, attackerinfo)

// Sent from here to a monster.
struct AttackingToMonster {
    std::int32_t state = 0;
    Coordinates monsterinfo;
};
VH_JSON_FIELDS(AttackingToMonster, state, monsterinfo)

// Coming at this monster.
struct MonsterAttackingBy {
    std::int32_t state = 0;
    Coordinates attackerinfo;
};
VH_JSON_FIELDS(MonsterAttackingBy, state, attackerinfo)

// Sent from here to a resource tile.
struct AttackingToResourceTile {
    std::int32_t state = 0;
    Coordinates resourcetileinfo;
};
VH_JSON_FIELDS(AttackingToResourceTile, state, resourcetileinfo)

// At this resource tile: on the way, gathering (state 5) or leaving; `user_id` is the march's owner.
struct ResourceTileAttackingBy {
    std::int32_t state = 0;
    std::string user_id;
    Coordinates attackerinfo;
};
VH_JSON_FIELDS(ResourceTileAttackingBy, state, user_id, attackerinfo)

// Sent from here to an encampment.
struct AttackingToEncampment {
    std::int32_t state = 0;
    Coordinates encampmentinfo;
};
VH_JSON_FIELDS(AttackingToEncampment, state, encampmentinfo)

// At this encampment.
struct EncampmentAttackingBy {
    std::int32_t state = 0;
    Coordinates attackerinfo;
};
VH_JSON_FIELDS(EncampmentAttackingBy, state, attackerinfo)

// A rally sent from here.
struct RallyAttackingTo {
    std::int32_t state = 0;
    Coordinates defenderinfo;
};
VH_JSON_FIELDS(RallyAttackingTo, state, defenderinfo)

// A rally coming at this element.
struct RallyAttackingBy {
    std::int32_t state = 0;
    Coordinates attackerinfo;
};
VH_JSON_FIELDS(RallyAttackingBy, state, attackerinfo)

}  // namespace marches
