#pragma once
// The alliance's rally list: the rallies the other members have scheduled and that still count down, fetched
// through the alliance's request host into the hall of war's war list.

#include <functional>

namespace marches {

class AllianceRallyList {
public:
    // `onAllRunningRallyInAllianceLoaded` runs after the list is built.
    static void GetAllRallyForParticularAllianceAPIHit(std::function<void()> onAllRunningRallyInAllianceLoaded);
};

}  // namespace marches
