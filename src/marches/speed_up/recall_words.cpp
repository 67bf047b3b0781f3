/*
 * Holds two fixed tables and the linear lookups over them. RecallTurnOf serves the player's own
 * recall request, and RecallNoticeStepOf serves the push about somebody else's. Both return
 * pointers into the static tables, which stay valid for the whole run and are not owned by the
 * caller; null means that no row matches.
 */
#include "marches/speed_up/recall_words.h"

#include <array>
#include <utility>

#include "engine/json/json_enum_names.h"

namespace marches {
namespace {

using EnumData::RecallTroopsType;
using K = EnumData::MarchTimerTypes;
using S = RecallNoticeStep;

// The words are sent as they are spelled here, so their odd spelling and mixed case are part of
// the request. No returning kind appears in the first column, so a march already on its way back
// finds no row and is not recalled again.
constexpr std::array<RecallTurn, 8> kTurns = {{
    {K::ScoutingTimerForAttacker, K::ReturnScoutingTimerForAttacker, "Scouting"},
    {K::AttackTimerForAttacker, K::ReturnAttackTimerForAttacker, "SoloAttack"},
    {K::ResourceTileSendTroops, K::ResourceTileReturning, "GrapResource"},
    {K::EncampmentCaptureType, K::ReturnTroopsFromEncampment, "Encampment"},
    {K::towardsMonster, K::returningFromMonster, "MonsterAttack"},
    {K::TroopDonationTimerForDonater, K::ReturnTroopDonationTimerForDonator, "troopdonation"},
    {K::ResourceDonationTimerForDonater, K::ReturnResourceDonationTimerForDonater, "resourcedonation"},
    {K::JoinRally, K::RallyMembersReturning, "RallyJoin"},
}};

// The "Start" kinds turn the march at the push's cell (the rally member's push reads as a scouting's); the "Stop"
// kinds end it.
constexpr std::array<std::pair<RecallTroopsType, RecallNoticeStep>, 13> kNotices = {{
    {RecallTroopsType::ScoutRecalledStart, S::TurnScouting},
    {RecallTroopsType::ScoutRecalledStop, S::End},
    {RecallTroopsType::SoloAttackRecallStart, S::TurnSoloAttack},
    {RecallTroopsType::SoloAttackRecallStop, S::End},
    {RecallTroopsType::RallyMemberRecallStart, S::TurnScouting},
    {RecallTroopsType::RallyMemberRecallStop, S::End},
    {RecallTroopsType::ResourceDonationRecallStart, S::TurnResourceDonation},
    {RecallTroopsType::ResourceDonationRecallStop, S::End},
    {RecallTroopsType::TroopDonationRecallStart, S::TurnTroopDonation},
    {RecallTroopsType::TroopDonationRecallStop, S::End},
    {RecallTroopsType::EncampmentRecallStop, S::End},
    {RecallTroopsType::ResourceTileMarchRecallStop, S::End},
    {RecallTroopsType::MonsterAttackMarchRecallStop, S::End},
}};

}  // namespace

const RecallTurn* RecallTurnOf(K going) {
    for (const RecallTurn& turn : kTurns) {
        if (turn.going == going) return &turn;
    }
    return nullptr;
}

const RecallNoticeStep* RecallNoticeStepOf(std::string_view type) {
    // The push's text is matched by enumerator name: "SoloAttackRecallStart" leads to
    // TurnSoloAttack, "SoloAttackRecallStop" to End.
    const std::optional<RecallTroopsType> kind = engine::ValueOfName<RecallTroopsType>(type);
    if (!kind) return nullptr;
    // Bound by reference on purpose, since the address of step is returned; with a copy it would
    // dangle.
    for (const auto& [named, step] : kNotices) {
        if (named == *kind) return &step;
    }
    return nullptr;
}

}  // namespace marches
