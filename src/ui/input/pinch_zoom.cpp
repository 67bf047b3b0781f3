/*
 * Scales and shifts a RectTransform from a two-finger spread or a wheel factor. Update picks the
 * source by the number of touches; both routes cast at their point first, since OverTaggedElement
 * reads the hits left in `rayCastResult`, and then end in ZoomAbout. They differ in their rule:
 * the fingers add to the scale, the wheel multiplies it.
 */
#include "ui/input/pinch_zoom.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "ui/input/ui_layers.h"

namespace ui {

void PinchZoom::Awake() {
    if (!thisRectTransform.Alive()) thisRectTransform = Owner().GetComponent<engine::RectTransform>();
}

// The copied handles still name the source's widgets, so they are mapped to their counterparts in
// the copy.
void PinchZoom::AfterCopy(const engine::CopyMap& map) {
    thisRectTransform = map.Remap(thisRectTransform);
    backgroundRect = map.Remap(backgroundRect);
}

void PinchZoom::Update() {
    engine::UiSystem* ui = mainGraphicRaycaster != nullptr ? mainGraphicRaycaster : engine::UiSystem::TryCurrent();
    if (ui == nullptr) return;
    const auto& touches = ui->Input().Touches();
    if (touches.size() <= 1) {
        const float factor = ui->Input().PinchFactor();
        // A factor of 1 means no zoom, so the cast is skipped.
        if (factor != 1.0f) WheelZoom(*ui, factor);
        return;
    }
    pED = {};
    pED.pixelPosition = touches[0].position;
    rayCastResult.clear();
    ui->Raycast(pED.pixelPosition, rayCastResult);

    if (touches.size() != 2 || touches[0].phase != engine::TouchPhase::Moved ||
        touches[1].phase != engine::TouchPhase::Moved) {
        return;
    }
    if (!OverTaggedElement() || !Tuned()) return;
    const engine::Touch& first = touches[0];
    const engine::Touch& second = touches[1];
    curDist = first.position - second.position;
    // Taking each finger's last movement off its position gives the gap before this frame. A gap
    // that grows from 300 to 400 pixels at a factor of 0.0028 adds 0.28 to the scale.
    prevDist = (first.position - first.deltaPosition) - (second.position - second.deltaPosition);
    const float grown = (glm::length(curDist) - glm::length(prevDist)) * pinchToZoomValues->pinchScaleFactor;
    ZoomAbout(*ui, (first.position + second.position) * 0.5f, [grown](float scale) { return scale + grown; });
}

// The mouse wheel is the desktop's pinch: it scales by its factor about the pointer.
void PinchZoom::WheelZoom(engine::UiSystem& ui, float factor) {
    pED = {};
    pED.pixelPosition = ui.Input().MousePosition();
    rayCastResult.clear();
    ui.Raycast(pED.pixelPosition, rayCastResult);
    if (!OverTaggedElement() || !Tuned()) return;
    ZoomAbout(ui, pED.pixelPosition, [factor](float scale) { return scale * factor; });
}

bool PinchZoom::OverTaggedElement() const {
    return !rayCastResult.empty() && rayCastResult.front().tag != nullptr && *rayCastResult.front().tag == kPseudo3DTag;
}

bool PinchZoom::Tuned() {
    if (pinchToZoomValues) return true;
    if (!reportedMissingTuning_) engine::LogError("PinchZoom on '{}': no tuning values, no zoom", Owner().Path());
    reportedMissingTuning_ = true;
    return false;
}

void PinchZoom::ZoomAbout(engine::UiSystem& ui, glm::vec2 centre, const std::function<float(float)>& rescale) {
    engine::RectTransform* element = thisRectTransform.TryGet();
    engine::RectTransform* background = backgroundRect.TryGet();
    if (element == nullptr || background == nullptr) return;
    glm::vec2 p{0.0f};
    if (!ui.ScreenToLocal(*background, centre, p)) return;
    // Callers must have passed Tuned() first, as the optional is read here unchecked.
    const PinchToZoomValues& tuning = *pinchToZoomValues;
    const float before = element->scale.x;
    element->scale += glm::vec3(rescale(before) - before);
    if (element->scale.x < tuning.pinchMinScale) element->scale = glm::vec3(tuning.pinchMinScale);
    if (element->scale.x > tuning.pinchMaxScale) element->scale = glm::vec3(tuning.pinchMaxScale);
    // The shift uses the change left after the limits. From 2.9 towards 3.2 with a maximum of 3.0,
    // it is 0.1 times `p`; at a limit already, nothing moves.
    element->anchoredPosition -= p * (element->scale.x - before);
}

}  // namespace ui
