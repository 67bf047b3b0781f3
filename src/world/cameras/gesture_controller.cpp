/*
 * Each pointer event travels one path: OnPointerEvent picks the method for its kind, the method
 * tests a flag, and ForEachReceiver repeats the call on the receivers. Presses and releases depend
 * on enableClick and go through Press3DButton first; clicks, enters, exits and the three drag
 * calls depend on enableDrag. The flags are read anew at each event and nothing is remembered from
 * one event to the next.
 */
#include "world/cameras/gesture_controller.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "ui/input/button_3d_mod0.h"
#include "world/cameras/gesture_base.h"

namespace world {

// Handles are resolved one at a time, just before their call, so a receiver destroyed by an
// earlier one during the same event is passed over.
template <class Call>
void GestureController::ForEachReceiver(Call call) {
    // A receiver may switch views, which replaces this list: walk a copy.
    const std::vector<engine::Handle<engine::Component>> receivers = gestureBases;
    for (const auto& handle : receivers) {
        engine::Component* component = handle.TryGet();
        // GestureBase is not a Component, so only the object's run-time type tells whether it is a
        // receiver. A null component casts to null, so the one test below covers both a gone
        // handle and a component of another kind.
        auto* receiver = dynamic_cast<GestureBase*>(component);
        if (receiver == nullptr) continue;
        call(*receiver);
    }
}

void GestureController::OnBeginDrag(const engine::PointerEventData& data) {
    if (!enableDrag) return;
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnBeginDragX(data); });
}

void GestureController::OnDrag(const engine::PointerEventData& data) {
    if (!enableDrag) return;
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnDragX(data); });
}

void GestureController::OnEndDrag(const engine::PointerEventData& data) {
    if (!enableDrag) return;
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnEndDragX(data); });
}

void GestureController::OnPointerClick(const engine::PointerEventData& data) {
    if (!enableDrag) return;
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnPointerClickX(data); });
}

void GestureController::OnPointerEnter(const engine::PointerEventData& data) {
    if (!enableDrag) return;
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnPointerEnterX(data); });
}

void GestureController::OnPointerExit(const engine::PointerEventData& data) {
    if (!enableDrag) return;
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnPointerExitX(data); });
}

void GestureController::OnPointerDown(const engine::PointerEventData& data) {
    if (!enableClick) return;
    // A button that is hit does not use up the press: the receivers still get it afterwards.
    Press3DButton(data, true);
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnPointerDownX(data); });
}

void GestureController::OnPointerUp(const engine::PointerEventData& data) {
    if (!enableClick) return;
    Press3DButton(data, false);
    ForEachReceiver([&](GestureBase& receiver) { receiver.OnPointerUpX(data); });
}

// Press and release each cast their own ray, so a release reaches the button under the pointer at
// that moment, whichever one was pressed.
void GestureController::Press3DButton(const engine::PointerEventData& data, bool down) {
    const engine::Camera* view = camera.TryGet();
    // Without a camera only the 3D buttons are left out; the caller still passes the event to the
    // receivers.
    if (view == nullptr) {
        engine::LogError("GestureController: no camera to find 3D buttons with");
        return;
    }
    const auto hit = engine::Physics::RaycastFromScreen(*view, data.pixelPosition);
    engine::Object* object = hit ? hit->object.TryGet() : nullptr;
    if (object == nullptr) return;
    auto* button = object->GetComponent<ui::Button3DMod0>();
    if (button == nullptr || !button->IsActiveAndEnabled()) return;
    if (down) {
        button->OnPointerDown();
    } else {
        button->OnPointerUp();
    }
}

void GestureController::PopulateFields(const std::vector<engine::Handle<engine::Component>>& gestureBasesList) {
    gestureBases = gestureBasesList;
}

// The kinds are single bits joined into a mask. They are the same eight that OnPointerEvent
// handles, so a new kind has to be added in both places.
std::uint16_t GestureController::PointerEvents() const {
    return engine::kPointerDown | engine::kPointerUp | engine::kPointerClick | engine::kPointerEnter |
           engine::kPointerExit | engine::kBeginDrag | engine::kDrag | engine::kEndDrag;
}

void GestureController::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) {
    switch (kind) {
        case engine::kPointerDown:
            OnPointerDown(data);
            break;
        case engine::kPointerUp:
            OnPointerUp(data);
            break;
        case engine::kPointerClick:
            OnPointerClick(data);
            break;
        case engine::kPointerEnter:
            OnPointerEnter(data);
            break;
        case engine::kPointerExit:
            OnPointerExit(data);
            break;
        case engine::kBeginDrag:
            OnBeginDrag(data);
            break;
        case engine::kDrag:
            OnDrag(data);
            break;
        case engine::kEndDrag:
            OnEndDrag(data);
            break;
        default:
            break;
    }
}

}  // namespace world
