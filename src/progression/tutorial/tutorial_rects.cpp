/*
 * Reads the original's placement in canvas space and rewrites it as anchors, position and scale
 * under the copy's own parent, so the two may hang in different places.
 */
#include "progression/tutorial/tutorial_rects.h"

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"

namespace progression {

bool CopyRect(const engine::Object& target, engine::Object& copy) {
    const auto* from = target.GetComponent<engine::RectTransform>();
    auto* to = copy.GetComponent<engine::RectTransform>();
    if (from == nullptr || to == nullptr) return false;
    const glm::mat4& toCanvas = from->ToCanvas();
    const glm::vec2 canvasPoint(toCanvas[3]);
    float scaleX = glm::length(glm::vec3(toCanvas[0]));
    float scaleY = glm::length(glm::vec3(toCanvas[1]));
    glm::vec2 local = canvasPoint;
    const engine::Object* parent = copy.Parent();
    // The canvas scale is divided by the parent's, since the parent applies its own again: a
    // canvas scale of 1.5 below a parent at 0.5 becomes 3. A parent scale of zero skips the
    // division.
    if (const auto* parentRect = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr) {
        if (parentRect->CanvasToLocal(canvasPoint, local)) local -= parentRect->Rect().min;
        const glm::mat4& parentToCanvas = parentRect->ToCanvas();
        const float parentX = glm::length(glm::vec3(parentToCanvas[0]));
        const float parentY = glm::length(glm::vec3(parentToCanvas[1]));
        if (parentX > 0.0f) scaleX /= parentX;
        if (parentY > 0.0f) scaleY /= parentY;
    }
    to->drivenByLayout = false;
    // Both anchors sit at the parent's minimum corner, which is why Rect().min was taken off the
    // point above.
    to->anchorMin = to->anchorMax = glm::vec2(0.0f);
    to->pivot = from->pivot;
    to->sizeDelta = from->Size();
    to->anchoredPosition = local;
    to->rotation = from->rotation;
    to->scale = glm::vec3(scaleX, scaleY, 1.0f);
    return true;
}

}  // namespace progression
