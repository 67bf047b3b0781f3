#pragma once
// Two-finger zoom of a 2D element (the research book's page, a map picture), centred on the pinch so that the
// point between the fingers stays where it is. It acts only when the topmost widget under the first finger is
// tagged "Pseudo3D", and not at all without its tuning values: it has no limits of its own. On a desktop the
// mouse wheel is the pinch, about the pointer.

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/input/touch.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_system.h"
#include "ui/input/pinch_to_zoom_values.h"

namespace ui {

class PinchZoom final : public engine::CloneableComponent<PinchZoom> {
public:
    PinchZoom() : CloneableComponent(engine::kUpdatePhase) {}

    glm::vec2 prevDist{0.0f};
    glm::vec2 curDist{0.0f};
    engine::Handle<engine::RectTransform> thisRectTransform;
    // The widget system to cast through; null for the running one.
    engine::UiSystem* mainGraphicRaycaster = nullptr;
    std::vector<engine::UiHit> rayCastResult;
    engine::PointerEventData pED;
    engine::Handle<engine::RectTransform> backgroundRect;
    bool canZoom = false;
    int touchCountPrevFrame = 0;
    engine::Touch thisTouch;
    // From the game's tuning values, filled by whoever places the element.
    std::optional<PinchToZoomValues> pinchToZoomValues;

    void Awake() override;
    void AfterCopy(const engine::CopyMap& map) override;
    void Update() override;

private:
    void WheelZoom(engine::UiSystem& ui, float factor);
    bool OverTaggedElement() const;
    bool Tuned();
    // Sets the scale to rescale(scale), held to the limits, keeping the element's point under `centre` in place.
    void ZoomAbout(engine::UiSystem& ui, glm::vec2 centre, const std::function<float(float)>& rescale);

    bool reportedMissingTuning_ = false;
};

}  // namespace ui
