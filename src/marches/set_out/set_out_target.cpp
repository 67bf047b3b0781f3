/*
 * Decides which march the screen sends and whether the chosen troops may go. TargetOf turns the
 * map object and action into a target, RuleOf finds that target's row in a constant table, and
 * CollectTroops applies the row to the selection. Nothing here keeps state, and the texts point at
 * string literals, so a rule or a refusal can be held for as long as the program runs.
 */
#include "marches/set_out/set_out_target.h"

#include <array>

namespace marches {
namespace {

// Shared by the rally, join and encampment rows; a castle attack has its own wording.
constexpr std::string_view kRallyShield =
    "Peace Shield is On. If you continue to attack then Peace Shield will break Off !";

// The server's words, as it and the players know them.
constexpr std::array kRules{
    SetOutRule{SetOutTarget::None, false, "", "", "", ShieldWarning::Never, ""},
    SetOutRule{SetOutTarget::CastleAttack, true, "You don't have a Hero", "Troops Unavailable", "",
               ShieldWarning::WhenUp, "!!Peace Shield is On!! If you continue to attack Peace Shield will BREAK OFF.."},
    SetOutRule{SetOutTarget::CastleRally, true, "You don't have Hero", "Troops unavailable", "", ShieldWarning::WhenUp,
               kRallyShield},
    SetOutRule{SetOutTarget::JoinRally, false, "", "Troops unavailable", "", ShieldWarning::WhenUp, kRallyShield},
    SetOutRule{SetOutTarget::Encampment, true, "You don't have Hero", "Troops unavailable", "",
               ShieldWarning::WhenUpAndHeldByAnother, kRallyShield},
    SetOutRule{SetOutTarget::Monster, true, "You don't have Hero", "Troops unavailable", "", ShieldWarning::Never, ""},
    SetOutRule{SetOutTarget::ResourceTile, true, "You don't have Hero", "Troops unavailable",
               "Select more then 1 troop.", ShieldWarning::Never, ""},
};

}  // namespace

const SetOutRule& RuleOf(SetOutTarget target) {
    // Matched by target rather than by index, so the table need not follow the order of the enum.
    for (const SetOutRule& rule : kRules) {
        if (rule.target == target) return rule;
    }
    // A value without a row gets the first one, so the None row must stay at the front: no hero,
    // no shield warning and empty texts.
    return kRules.front();
}

SetOutTarget TargetOf(world::KingdomObjectType target, world::ActionType action) {
    using Kind = world::KingdomObjectType;
    switch (target) {
        case Kind::UserCastle:
            // The action is read for castles alone. A value outside the three cases falls through
            // to None below.
            switch (action) {
                case world::ActionType::CastleAttack:
                    return SetOutTarget::CastleAttack;
                case world::ActionType::CastleRally:
                    return SetOutTarget::CastleRally;
                case world::ActionType::JoinRally:
                    return SetOutTarget::JoinRally;
            }
            return SetOutTarget::None;
        case Kind::Encampment:
            return SetOutTarget::Encampment;
        case Kind::Monsters:
            return SetOutTarget::Monster;
        case Kind::ResourceTile:
            return SetOutTarget::ResourceTile;
        default:
            return SetOutTarget::None;
    }
}

CollectedTroops CollectTroops(const std::vector<SetOutTroop>& rows, SetOutTarget target) {
    const SetOutRule& rule = RuleOf(target);
    CollectedTroops collected;
    for (const SetOutTroop& row : rows) {
        // Skipped before the id is checked, so a kind without a catalogue id does no harm until
        // some of it is selected.
        if (row.count <= 0) continue;
        // Applies only where the rule has a text for it, which is the resource tile. Rows of 5 and
        // 1 are refused for a tile, while the same rows go to a monster.
        const bool tooFew = !rule.tooFew.empty() && row.count < 2;
        if (row.troop_statistics_id.empty() || tooFew) {
            // Rows accepted earlier in the loop are dropped too, so the caller never gets part of
            // a refused selection.
            collected.troops.clear();
            collected.refusal = rule.tooFew.empty() ? rule.noTroops : rule.tooFew;
            return collected;
        }
        collected.troops.push_back(row);
    }
    // Reached when there were no rows or none had a count above zero.
    if (collected.troops.empty()) collected.refusal = rule.noTroops;
    return collected;
}

}  // namespace marches
