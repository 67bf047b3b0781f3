#pragma once
// The six marches the set-out screen sends, one row of rules each: whether the hero may go and what the player
// is told when the hero or the troops are missing, when the peace shield is to be warned of, and how the troops
// are counted.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/kingdom/kingdom_enums.h"
#include "world/map_input/kingdom_info.h"

namespace marches {

enum class SetOutTarget : std::uint8_t {
    None,
    CastleAttack,
    CastleRally,
    JoinRally,
    Encampment,
    Monster,
    ResourceTile
};

// When the peace shield is warned of before sending.
enum class ShieldWarning : std::uint8_t { Never, WhenUp, WhenUpAndHeldByAnother };

struct SetOutRule {
    SetOutTarget target;
    bool hero;                  // the hero may go along
    std::string_view noHero;    // the hero toggle is on, with no hero free to go
    std::string_view noTroops;  // nothing selected, or a kind the catalogue has no id for
    std::string_view tooFew;    // a kind of fewer than two troops; empty: any count goes
    ShieldWarning shield;
    std::string_view shieldText;
};

const SetOutRule& RuleOf(SetOutTarget target);

// A castle is attacked, rallied on or joined by the action type; every other kind keeps its own march, whatever
// the action type of the last castle. Kinds the screen does not send to give None.
SetOutTarget TargetOf(world::KingdomObjectType target, world::ActionType action);

// One selected kind, as every march body carries it.
struct SetOutTroop {
    std::string troop_statistics_id;  // the kind's catalogue id
    std::string troop_trained_id;     // the player's trained-troop record of the kind
    std::int64_t count = 0;
};

struct CollectedTroops {
    std::vector<SetOutTroop> troops;
    std::string_view refusal;  // what the player is told instead of sending; empty when they go
};

// The rows with a selection, in order, as the target takes them. A kind without catalogue id, or for a tile a
// kind of fewer than two, refuses the lot; so does an empty selection.
CollectedTroops CollectTroops(const std::vector<SetOutTroop>& rows, SetOutTarget target);

}  // namespace marches
