#pragma once
// The pushes that tell the other party of a march that it was sped up or recalled, each handed the payload's JSON
// text. Neither gives the other party's timer any button.

#include <string>

namespace marches {

class SpeedUpEvents {
public:
    // "speedupinformtouser": the march runs on with the new times.
    static void OnSpeedUpApplied(const std::string& json);
    // "recallinformtouser": the warning goes; the march turns at the push's cell, or ends.
    static void RecallMarchListener(const std::string& json);
};

}  // namespace marches
