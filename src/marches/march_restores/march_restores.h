#pragma once
// The start-up fetches that bring back the marches still running on the server, so that after a restart the map,
// the timer lists and the watchtower stand as they did. Each fetch clears its done flag, asks for its list and
// sets the flag once the reply is handled; the start-up queue waits on the flag. A row whose id runs a timer
// already (a push came first) is left alone.
//
// The attacks' and scoutings' rows are restored by one table of rules: by the row's state and the player's side,
// the kind, the direction, the buttons and the steps around it.

#include <string>

namespace marches {

class MarchRestores {
public:
    static inline bool troopActiveAttackDataGetSetDone = false;
    static inline bool troopActiveScoutingDataGetSetDone = false;

    static void GetTroopsActiveAttackDataFromMainServer();
    static void GetTroopsActiveScoutingDataFromMainServer();

    // The replies' handlers, given the reply text.
    static void ActiveAttackData(const std::string& json);
    static void ActiveScoutData(const std::string& json);
};

}  // namespace marches
