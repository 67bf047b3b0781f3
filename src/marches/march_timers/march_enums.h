#pragma once
// The marches' vocabulary: the 33 kinds of march timer, their five families, the three line templates, and the
// words that the server's records and pushes use for a march's state, a battle's outcome and a re-aimed march.
// Values travel as their names where a record carries them.

#include <cstdint>

#include "core/timers/timer_enums.h"
#include "engine/json/json_fields.h"

namespace EnumData {

// The kind of a march timer: what travels, which way, and on whose side.
enum class MarchTimerTypes : std::int32_t {
    ScoutingTimerForAttacker = 0,
    ScoutingTimerForDefender = 1,
    ReturnScoutingTimerForAttacker = 2,
    ReturnAttackTimerForAttacker = 3,
    ReturnScoutingTimerForDefender = 4,
    AttackTimerForAttacker = 5,
    AttackTimerForDefender = 6,
    ReturnAttackTimerForDefender = 7,
    EncampmentCaptureType = 8,
    ReturnTroopsFromEncampment = 9,
    ResourceTileSendTroops = 10,
    ResourceTileCapturing = 11,
    ResourceTileReturning = 12,
    ResourceTileWithdraw = 13,
    ResourceDonationTimerForDonater = 14,
    ReturnResourceDonationTimerForDonater = 15,
    ResourceDonationTimerForAcceptor = 16,
    ReturnResourceDonationTimerForAcceptor = 17,
    TroopDonationTimerForDonater = 18,
    TroopDonationTimerForAcceptor = 19,
    ReturnTroopDonationTimerForDonator = 20,
    ReturnTroopDonationTimerForAcceptor = 21,
    ScheduledRally = 22,
    RallyStarted = 23,
    RallyCompleted = 24,
    RallyTowardsMe = 25,
    RallyMembersReturning = 26,
    JoinRally = 27,
    JoinedOwnerRally = 28,
    heroReturning = 29,
    heroPardon = 30,
    towardsMonster = 31,
    returningFromMonster = 32,
};
VH_JSON_ENUM(MarchTimerTypes, ScoutingTimerForAttacker, ScoutingTimerForDefender, ReturnScoutingTimerForAttacker,
             ReturnAttackTimerForAttacker, ReturnScoutingTimerForDefender, AttackTimerForAttacker,
             AttackTimerForDefender, ReturnAttackTimerForDefender, EncampmentCaptureType, ReturnTroopsFromEncampment,
             ResourceTileSendTroops, ResourceTileCapturing, ResourceTileReturning, ResourceTileWithdraw,
             ResourceDonationTimerForDonater, ReturnResourceDonationTimerForDonater, ResourceDonationTimerForAcceptor,
             ReturnResourceDonationTimerForAcceptor, TroopDonationTimerForDonater, TroopDonationTimerForAcceptor,
             ReturnTroopDonationTimerForDonator, ReturnTroopDonationTimerForAcceptor, ScheduledRally, RallyStarted,
             RallyCompleted, RallyTowardsMe, RallyMembersReturning, JoinRally, JoinedOwnerRally, heroReturning,
             heroPardon, towardsMonster, returningFromMonster)
inline constexpr int kMarchTimerTypeCount = 33;

// The family of a march: its line's colour and template, and the timer list its bar goes in.
enum class MarchMasterTypes : std::int32_t { Attack = 0, Scout = 1, ResourceDonation = 2, TroopDonation = 3, hero = 4 };
VH_JSON_ENUM(MarchMasterTypes, Attack, Scout, ResourceDonation, TroopDonation, hero)

// The line templates, found in the line pool by the value's name.
enum class TroopAttackPool : std::int32_t { AttackBattalion = 0, SingleTroopMarch = 1, ScoutingCrow = 2 };
VH_JSON_ENUM(TroopAttackPool, AttackBattalion, SingleTroopMarch, ScoutingCrow)

// The `state` of an attack or a scouting as the server keeps it.
enum class MarchingDirections : std::int32_t { GoingTowards = 1, Returning = 3, Recalling = 4 };
VH_JSON_ENUM(MarchingDirections, GoingTowards, Returning, Recalling)

// A battle's `winner`, compared by name.
enum class WarResult : std::int32_t { Defender = 0, Attacker = 1, Tie = 2, Failed_Due_to_Defender_peace_sheild_on = 3 };
VH_JSON_ENUM(WarResult, Defender, Attacker, Tie, Failed_Due_to_Defender_peace_sheild_on)

// Where a battle's push finds the march: the battle at the target is over, or the troops are home.
enum class WarOverLocation : std::int32_t { WarOverAtWarBase = 0, WarOverAtLocalBase = 1 };

// The march that a teleport notice re-aims.
enum class MarchData : std::int32_t {
    ScoutingMarch = 0,
    ScoutingReturnMarch = 1,
    SoloAttackMarch = 2,
    SoloAttackReturnMarch = 3,
    RallyMarch = 4,
    MarchToJoinRally = 5,
    MarchToReturnFromRallyAttack = 6,
    MarchResourceDonation = 7,
    ReturnMarchResourceDonation = 8,
    MarchTroopDonation = 9,
    RallyAttackMarch = 10,
};
VH_JSON_ENUM(MarchData, ScoutingMarch, ScoutingReturnMarch, SoloAttackMarch, SoloAttackReturnMarch, RallyMarch,
             MarchToJoinRally, MarchToReturnFromRallyAttack, MarchResourceDonation, ReturnMarchResourceDonation,
             MarchTroopDonation, RallyAttackMarch)

}  // namespace EnumData
