#pragma once
// The pushes of a battle between two players, each handed the payload's JSON text: an attack on its way to the
// player, the result at the target on either side, and the troops home on either side.

#include <string>

namespace marches {

class BattleEvents {
public:
    // "informtodefenderonattack": the warning, and the attack seen coming.
    static void WarJustStartedToComeTowardsDefender(const std::string& json);
    // "informtoattacker"
    static void WarOverForAttacker(const std::string& json);
    // "informtodefender": a single attack's result, or each rally member's way home.
    static void WarOverForDefender(const std::string& json);
    // "informtoattackeraftertroopreturned"
    static void TroopsReturnedFromWarForAttacker(const std::string& json);
    // "informtodefenderaftertroopreturned"
    static void TroopsReturnedFromWarForDefender(const std::string& json);
};

}  // namespace marches
