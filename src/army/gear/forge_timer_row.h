#pragma once
// The running forge's row in the Forge building's screen: the speed-up and the alliance help of the timer it
// shows, beside its bar. Its help button stands as the timer's own does in the city's timer list (shown only in
// an alliance, off once help was asked, the helps counted under it) and asks through it.

#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace army {

class ForgeTimerRow final : public engine::Component {
public:
    ForgeTimerRow() : Component(engine::kLateUpdatePhase) {}

    // Puts the two buttons on a timer row made from the timer engine's building-screen row.
    static void AddOptions(engine::Object& row);

    void LateUpdate() override;
};

}  // namespace army
