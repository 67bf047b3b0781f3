#pragma once
// The full-screen element laid over the 3D views. It takes the pointer events that no screen above it took and
// hands them to the receivers of the view shown, in list order; on a press and a release it first casts a ray
// from its camera and lets the 3D button it hits react. The tutorial gates drags and taps with the two flags.
//
// Receivers are components that derive from GestureBase; a receiver that is gone is skipped.

#include <cstdint>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace world {

class GestureBase;

class GestureController final : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::Camera> camera;
    std::vector<engine::Handle<engine::Component>> gestureBases;
    bool enableDrag = true;
    bool enableClick = true;

    void OnBeginDrag(const engine::PointerEventData& data);
    void OnDrag(const engine::PointerEventData& data);
    void OnEndDrag(const engine::PointerEventData& data);
    void OnPointerClick(const engine::PointerEventData& data);
    void OnPointerDown(const engine::PointerEventData& data);
    void OnPointerEnter(const engine::PointerEventData& data);
    void OnPointerExit(const engine::PointerEventData& data);
    void OnPointerUp(const engine::PointerEventData& data);

    // Replaces the receivers by these, in this order.
    void PopulateFields(const std::vector<engine::Handle<engine::Component>>& gestureBasesList);

    std::uint16_t PointerEvents() const override;
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;

private:
    template <class Call>
    void ForEachReceiver(Call call);
    void Press3DButton(const engine::PointerEventData& data, bool down);
};

}  // namespace world
