#pragma once
// The camera moves' hooks: the rig's clips raise "SetTransitOn" as a move starts and "SetTransitOff" as it
// ends, and this marks the barracks camera as moving in between.

#include "engine/scene/component.h"

namespace army {

class MyCamTransitScript final : public engine::Component {
public:
    void Awake() override;

    void SetTransitOn();
    void SetTransitOff();

private:
    void OnClipEvent(const std::string& name);
};

}  // namespace army
