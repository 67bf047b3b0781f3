/*
 * Places the tutorial arrow on a target and keeps it there while the target moves.
 * RepositionAndRotate reads the point and the flip from the target's TutorialUnit, and Place turns
 * that point into canvas coordinates, which PlaceAtCanvasPoint converts to the arrow's parent.
 * Once a placement has worked, LateUpdate repeats it through the stored handle. The resting values
 * must be recorded before the first placement, since ResetInitialPositionRotation restores them.
 */
#include "progression/tutorial/image_translation.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_system.h"
#include "progression/tutorial/tutorial_unit.h"

namespace progression {
namespace {

// The search starts at the object itself, so a canvas on it wins over one further up; null means
// there is none in the chain.
const engine::Canvas* CanvasAbove(const engine::Object& object) {
    for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<engine::Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

void ImageTranslation::Start() {
    // Skipped when the values were noted earlier, as the arrow may already stand at a target by
    // now.
    if (!initialValuesSet) RecordInitialValues();
}

void ImageTranslation::RecordInitialValues() {
    initialPosition = Owner().LocalPosition();
    initialRotation = Owner().LocalEulerAngles();
    // The arrow is a widget: its place is its rectangle's, which the layout puts back each frame.
    if (const auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        initialRect_ = {rect->anchorMin, rect->anchorMax, rect->anchoredPosition};
        // The rectangle has no depth, so z is kept from the local position.
        initialPosition = glm::vec3(rect->anchoredPosition, initialPosition.z);
        initialRotation = rect->rotation;
    }
    initialValuesSet = true;
}

// A hidden arrow keeps its target and takes up following again when shown. The result of Place is
// ignored, so a point that passes behind the camera leaves the arrow still until it comes back
// into view.
void ImageTranslation::LateUpdate() {
    engine::Object* point = following_.TryGet();
    if (point == nullptr || !Owner().ActiveInHierarchy()) return;
    Place(*point, followingWorld_);
}

void ImageTranslation::RepositionAndRotate(engine::Object& target, bool worldSpace) {
    auto* unit = target.GetComponent<TutorialUnit>();
    if (unit == nullptr) {
        engine::Log("In ImageTranslation --> The gameObject ({}) does not have TutorialUnit script attached to it.",
                    target.Name());
        return;
    }
    engine::Object& point = unit->PointingAt();
    // Has to be set before Place, which reads it to choose the side of a control. For a world
    // target Place leaves the rotation alone, so the one set here stays.
    flipped_ = unit->flipArrow;
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->rotation = glm::vec3(0.0f, 0.0f, unit->flipArrow ? 180.0f : 0.0f);
    } else {
        Owner().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, unit->flipArrow ? 180.0f : 0.0f));
    }
    if (!Place(point, worldSpace)) return;
    following_ = engine::Handle<engine::Object>(point);
    followingWorld_ = worldSpace;
}

void ImageTranslation::ResetInitialPositionRotation() {
    // Cleared first, or the next LateUpdate would move the arrow back to the target.
    following_ = {};
    if (!initialValuesSet) return;
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->anchorMin = initialRect_.anchorMin;
        rect->anchorMax = initialRect_.anchorMax;
        rect->anchoredPosition = initialRect_.anchoredPosition;
        rect->rotation = initialRotation;
        flipped_ = false;
        return;
    }
    Owner().SetLocalPosition(initialPosition);
    Owner().SetLocalEulerAngles(initialRotation);
}

// Returns false, with the arrow's position untouched, when the point can't be shown. Both branches
// end in canvas coordinates, so the last steps are shared.
bool ImageTranslation::Place(engine::Object& point, bool worldSpace) {
    glm::vec2 canvasPoint{0.0f};
    if (worldSpace) {
        const engine::Camera* eye = cameraObject.TryGet();
        const engine::Canvas* canvas = CanvasAbove(Owner());
        if (eye == nullptr || canvas == nullptr) {
            engine::LogError("tutorial: the arrow has no camera or canvas to point through");
            return false;
        }
        const glm::vec3 screen = eye->WorldToScreen(point.WorldPosition());
        if (screen.z <= 0.0f) return false;  // behind the camera: stay where it was
        canvasPoint = canvas->PixelToCanvas(glm::vec2(screen));
    } else {
        const auto* rect = point.GetComponent<engine::RectTransform>();
        if (rect == nullptr) {
            engine::LogError("tutorial: '{}' has no rectangle to point at", point.Name());
            return false;
        }
        // A control in a list's row out of view is placed only on asking.
        if (engine::UiSystem* ui = engine::UiSystem::TryCurrent()) ui->LayOutSkipped(point);
        // The tip touches the control's top edge, so the arrow covers none of it; turned round, or where there is
        // no room above the control, it points up at its foot.
        const engine::UiRect& area = rect->Rect();
        // The w of 1 lets the matrix apply its translation as well as its scale and rotation.
        const glm::vec2 top(rect->ToCanvas() * glm::vec4(area.Center().x, area.Max().y, 0.0f, 1.0f));
        const engine::Canvas* canvas = CanvasAbove(Owner());
        auto* own = Owner().GetComponent<engine::RectTransform>();
        // Room is the distance from the control's top edge to the top of the canvas. On a canvas
        // 1080 high with the edge at 1000 it is 80, so an arrow 120 high goes under the control.
        // Without a canvas the huge value means that only the flip can send it there.
        const float room = canvas != nullptr ? canvas->CanvasSize().y - top.y : 1e9f;
        const bool under = flipped_ || (own != nullptr && room < own->sizeDelta.y);
        canvasPoint = under ? glm::vec2(rect->ToCanvas() * glm::vec4(area.Center().x, area.min.y, 0.0f, 1.0f)) : top;
        if (own != nullptr) own->rotation = glm::vec3(0.0f, 0.0f, under ? 180.0f : 0.0f);
    }
    targetPosition = glm::vec3(canvasPoint, 0.0f);
    PlaceAtCanvasPoint(canvasPoint);
    return true;
}

// Without a rectangle of its own the arrow isn't moved.
void ImageTranslation::PlaceAtCanvasPoint(glm::vec2 canvasPoint) {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::Object* parent = Owner().Parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    glm::vec2 local = canvasPoint;
    // Local coordinates start at the parent's origin, while the anchored position counts from its
    // lower left corner. With a parent minimum of (-400, -300), local (50, -100) becomes (450,
    // 200).
    if (parentRect != nullptr && parentRect->CanvasToLocal(canvasPoint, local)) local -= parentRect->Rect().min;
    // Both anchors go to the lower left corner, otherwise the position would be measured from
    // wherever the layout had anchored the arrow.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = local;
}

}  // namespace progression
