/*
 * Follows the first touch in the list through press, exit and release, and passes each on to the
 * object that was pressed. Update keeps that object in `pressed_` and whether the finger is still
 * on it in `over_`; HitUnder finds objects by ray and Send hands out the call.
 */
#include "ui/input/collider_pointer_relay.h"

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"

namespace ui {

engine::Object* ColliderPointerRelay::HitUnder(glm::vec2 pixel) const {
    const engine::Camera* view = camera.TryGet();
    if (view == nullptr) view = Owner().GetComponent<engine::Camera>();
    if (view == nullptr) return nullptr;
    auto hit = engine::Physics::RaycastFromScreen(*view, pixel);
    return hit ? hit->object.TryGet() : nullptr;
}

void ColliderPointerRelay::Send(engine::Object& object, Call call) {
    // The handlers are gathered before the first call, so one that adds a component does not upset
    // the loop over Components().
    std::vector<IColliderPointerHandler*> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<IColliderPointerHandler*>(component.get());
        if (handler != nullptr && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    for (IColliderPointerHandler* handler : handlers) {
        switch (call) {
            case Call::Down:
                handler->OnColliderPointerDown();
                break;
            case Call::Exit:
                handler->OnColliderPointerExit();
                break;
            case Call::Up:
                handler->OnColliderPointerUp();
                break;
        }
    }
}

void ColliderPointerRelay::Update() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    if (ui == nullptr || ui->Input().Touches().empty()) return;
    const engine::Touch& touch = ui->Input().Touches().front();
    if (touch.phase == engine::TouchPhase::Began) {
        engine::Object* hit = HitUnder(touch.position);
        pressed_ = hit;
        over_ = hit != nullptr;
        if (hit != nullptr) Send(*hit, Call::Down);
        return;
    }
    // Empty when the press hit nothing or the object has since gone.
    engine::Object* pressed = pressed_.TryGet();
    if (pressed == nullptr) return;
    if (touch.Over()) {
        pressed_.Reset();
        Send(*pressed, Call::Up);
        return;
    }
    // `over_` limits Exit to one per press, and the ray is cast last, after the cheap tests.
    if (over_ && touch.movedThisFrame && HitUnder(touch.position) != pressed) {
        over_ = false;
        Send(*pressed, Call::Exit);
    }
}

}  // namespace ui
