#pragma once
// The stages of a rally as the server tells them: the alliance's war list gains and loses a rally, the owner sees
// each member's troops coming, the joined army marches on the target, and each member's troops go home. Every
// stage replaces the timer of the one before under the same id; one that comes twice, late or for a timer the
// client does not hold leaves nothing behind.

#include <cstdint>
#include <string>

namespace EnumData {

// Which stage reached the rally's master.
enum class RallyStatus : std::int32_t { RallyStartedClosedInAlliance = 0, RallyMarchStarted = 1, RallyMarchClosed = 2 };
// Which stage reached the members' master.
enum class RallyMemberStatus : std::int32_t {
    ScheduledToJoinRallyOrReachedRallyBaseForOwner = 0,
    ReachedRallyBaseForMember = 1,
    ReturningFromRallyBase = 2,
    ReturnedHome = 3,
};

}  // namespace EnumData

namespace marches {

// Each takes the push's JSON text.
void RallyTimerMaster(const std::string& json, EnumData::RallyStatus stage);
void RallyMemberTimerMaster(const std::string& json, EnumData::RallyMemberStatus stage);

// The removals of the rally stages: the rally removal closes a list panel it leaves empty; the short one does
// not. Either takes the line with it, and an id that runs nothing is only logged.
void RallyRemoval(const std::string& timerId);
void ShortRemoval(const std::string& timerId);

class RallyEvents {
public:
    // "rallyinformation" and "rallycancelledinformation".
    static void RallyAddedOrDeleted(const std::string& json);
    // "rallyjuststarted"
    static void RallyMarchStartedSentToAllMembers(const std::string& json);
    // "informtomemberaftercompletetherallyattack"
    static void RallyAttackOverDataSentToAllMembers(const std::string& json);
    // "informtorallyownerwhenmemberjoin"
    static void RallyJoinedByMemberSentToOwner(const std::string& json);
    // "informtorallymember"
    static void TroopsReachedRallyBaseSentToMembers(const std::string& json);
    // "informtomemberrallytroopsretured"
    static void RallyMembersTroopsReturnedBackSentToMembers(const std::string& json);
};

}  // namespace marches
