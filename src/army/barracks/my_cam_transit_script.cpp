/*
 * Relays two named clip events of the owner's animator into the barracks manager's
 * camTransitioning flag. Awake subscribes OnClipEvent, which picks a setter by the event's name,
 * and both setters end in SetTransitioning. TroopReferences ignores its tap while the flag is set.
 */
#include "army/barracks/my_cam_transit_script.h"

#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"
#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace army {
namespace {

// The manager is looked up on each event; if it or the system is absent, the event is logged and
// dropped.
void SetTransitioning(bool moving) {
    BarrackSystem* system = BarrackSystem::instance.TryGet();
    BarrackUIManager* manager = system != nullptr ? system->barrackManager.TryGet() : nullptr;
    if (manager == nullptr) {
        engine::LogWarning("barracks: a camera move's event with no barracks scene");
        return;
    }
    manager->camTransitioning = moving;
}

}  // namespace

void MyCamTransitScript::Awake() {
    if (auto* animator = Owner().GetComponent<engine::Animator>()) {
        animator->clipEvent.Add(*this, engine::Bind(*this, &MyCamTransitScript::OnClipEvent));
    }
}

void MyCamTransitScript::OnClipEvent(const std::string& name) {
    if (name == "SetTransitOn") SetTransitOn();
    if (name == "SetTransitOff") SetTransitOff();
}

void MyCamTransitScript::SetTransitOn() {
    engine::Log("MyCamTransitScript, SetTransitOn()");
    SetTransitioning(true);
}

void MyCamTransitScript::SetTransitOff() {
    engine::Log("MyCamTransitScript, SetTransitOff()");
    SetTransitioning(false);
}

}  // namespace army
