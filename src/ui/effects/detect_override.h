#pragma once
// Hides a root object while something tagged "OverrideObject" overlaps this object's trigger, and shows it
// again within three frames after the overlap ends. Every stay report refills the count, so the root stays
// hidden for the whole overlap however the frames and the trigger checks fall.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
struct TriggerContact;
}  // namespace engine

namespace ui {

class DetectOverride final : public engine::Component {
public:
    static constexpr const char* kOverrideTag = "OverrideObject";

    engine::Handle<engine::Object> rootToDisable;
    int isStaying = 1;

    void Awake() override;
    void OnEnable() override;

private:
    void OnTriggerEnter(const engine::TriggerContact& contact);
    void OnTriggerStay(const engine::TriggerContact& contact);
    void SetRootActive(bool active);
    engine::Task StayCheck();

    engine::TaskHandle stayCheck_;
};

}  // namespace ui
