#include "progression/tutorial/image_translation.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "progression/tutorial/tutorial_unit.h"

namespace progression {
namespace {

const engine::Canvas* CanvasAbove(const engine::Object& object) {
    for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<engine::Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

void ImageTranslation::Start() {
    initialPosition = Owner().LocalPosition();
    initialRotation = Owner().LocalEulerAngles();
    initialValuesSet = true;
}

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
    flipped_ = unit->flipArrow;
    if (!Place(point, worldSpace)) return;
    following_ = engine::Handle<engine::Object>(point);
    followingWorld_ = worldSpace;
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->rotation = glm::vec3(0.0f, 0.0f, unit->flipArrow ? 180.0f : 0.0f);
    } else {
        Owner().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, unit->flipArrow ? 180.0f : 0.0f));
    }
}

void ImageTranslation::ResetInitialPositionRotation() {
    following_ = {};
    if (!initialValuesSet) return;
    Owner().SetLocalPosition(initialPosition);
    Owner().SetLocalEulerAngles(initialRotation);
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) rect->rotation = glm::vec3(0.0f);
}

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
        // The tip touches the control's top edge (its foot when turned round), so the arrow covers none of it.
        const engine::UiRect& area = rect->Rect();
        const glm::vec2 edge(area.Center().x, flipped_ ? area.min.y : area.Max().y);
        canvasPoint = glm::vec2(rect->ToCanvas() * glm::vec4(edge, 0.0f, 1.0f));
    }
    targetPosition = glm::vec3(canvasPoint, 0.0f);
    PlaceAtCanvasPoint(canvasPoint);
    return true;
}

void ImageTranslation::PlaceAtCanvasPoint(glm::vec2 canvasPoint) {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::Object* parent = Owner().Parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    glm::vec2 local = canvasPoint;
    if (parentRect != nullptr && parentRect->CanvasToLocal(canvasPoint, local)) local -= parentRect->Rect().min;
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = local;
}

}  // namespace progression
