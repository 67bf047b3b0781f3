#pragma once
// A receiver of the gestures that the hub over the 3D view passes on: the map camera, the map's tap handling.
// Each call takes the interface layer's pointer event as it came; the base ignores them all.

#include "engine/widgets/pointer_events.h"

namespace world {

class GestureBase {
public:
    virtual ~GestureBase() = default;
    virtual void OnBeginDragX(const engine::PointerEventData& data) { (void)data; }
    virtual void OnDragX(const engine::PointerEventData& data) { (void)data; }
    virtual void OnEndDragX(const engine::PointerEventData& data) { (void)data; }
    virtual void OnPointerClickX(const engine::PointerEventData& data) { (void)data; }
    virtual void OnPointerDownX(const engine::PointerEventData& data) { (void)data; }
    virtual void OnPointerEnterX(const engine::PointerEventData& data) { (void)data; }
    virtual void OnPointerExitX(const engine::PointerEventData& data) { (void)data; }
    virtual void OnPointerUpX(const engine::PointerEventData& data) { (void)data; }
};

}  // namespace world
