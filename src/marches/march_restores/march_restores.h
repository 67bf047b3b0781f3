#pragma once
// The start-up fetches that bring back the marches still running on the server, so that after a restart the map,
// the timer lists and the watchtower stand as they did. Each fetch clears its done flag, asks for its list and
// sets the flag once the reply is handled; the start-up queue waits on the flag. A row whose id runs a timer
// already (a push came first) is left alone.
//
// The attacks' and scoutings' rows are restored by one table of rules: by the row's state and the player's side,
// the kind, the direction, the buttons and the steps around it. The monster hunts, encampments and gathering
// marches, which are only ever the player's own, by another: by the row's kind of target and state.

#include <string>

namespace marches {

class MarchRestores {
public:
    static inline bool troopActiveAttackDataOnMonstersGetSetDone = false;
    static inline bool troopActiveAttackDataOnEncampmentGetSetDone = false;
    static inline bool resourceTileTimerDone = false;
    static inline bool troopActiveAttackDataGetSetDone = false;
    static inline bool troopActiveScoutingDataGetSetDone = false;

    static void GetMonsterAttackTimer();
    static void GetEncampmentAttackTimer();
    static void GetResourceTileTimer();
    static void GetTroopsActiveAttackDataFromMainServer();
    static void GetTroopsActiveScoutingDataFromMainServer();

    // The replies' handlers, given the reply text.
    static void MonsterAttackTroopsSuccess(const std::string& json);
    static void EncampmentAttackTroopsSuccess(const std::string& json);
    static void ResourceTileTimers(const std::string& json);
    static void ActiveAttackData(const std::string& json);
    static void ActiveScoutData(const std::string& json);
};

}  // namespace marches
