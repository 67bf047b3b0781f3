#pragma once
// The stages of a scouting as both players see them, one push each: the scouted player is warned and sees the
// crow coming; at the castle the warning goes and both see it fly home; home again, the scout's report list is
// fetched again.

#include <string>

namespace marches {

struct ScoutTimerResponse;

void ScoutTimerMaster(const ScoutTimerResponse& scout);

class ScoutEvents {
public:
    // "informtoscoutinguser", handed the payload's JSON text.
    static void UserGettingScoutedResponse(const std::string& json);
};

}  // namespace marches
