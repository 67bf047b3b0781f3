#include "engine/widgets/rect_transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // With the pivot at p, the rectangle spans [left, width - right]: its pivot point moves by
    // left * (1 - p) - right * p from the anchors' own pivot point.
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y};
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::AcceptPlacement() {
    if (seen_.Changed(Placement())) {
        if (Object* owner = TryOwner()) owner->MarkLayoutChanged();
    }
}

bool RectTransform::Compute(const UiRect& parentRect, const glm::mat4& parentToCanvas) {
    const glm::vec2 lower = parentRect.min + anchorMin * parentRect.size;
    const glm::vec2 upper = parentRect.min + anchorMax * parentRect.size;
    const glm::vec2 size = glm::max(upper - lower + sizeDelta, glm::vec2(0.0f));
    const glm::vec2 origin = lower + (upper - lower) * pivot + anchoredPosition;
    rect_.min = -pivot * size;
    rect_.size = size;

    if (rotation == glm::vec3(0.0f) && scale == glm::vec3(1.0f)) {
        // Most rectangles only move: the parent's matrix with its origin moved, as the full product would give.
        toCanvas_ = parentToCanvas;
        toCanvas_[3] =
            parentToCanvas[0] * origin.x + parentToCanvas[1] * origin.y + parentToCanvas[2] * 0.0f + parentToCanvas[3];
    } else {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(origin, 0.0f));
        if (rotation != glm::vec3(0.0f)) {
            local = local * glm::mat4_cast(QuatFromEuler(rotation));
        }
        if (scale != glm::vec3(1.0f)) local = glm::scale(local, scale);
        toCanvas_ = parentToCanvas * local;
    }

    if (size == lastSize_) return false;
    const bool first = lastSize_.x < 0.0f;
    lastSize_ = size;
    return !first;
}

void RectTransform::CanvasCorners(glm::vec2 corners[4]) const {
    const glm::vec2 lo = rect_.min;
    const glm::vec2 hi = rect_.Max();
    const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(toCanvas_ * glm::vec4(local[i], 0.0f, 1.0f));
}

bool RectTransform::CanvasToLocal(glm::vec2 canvasPoint, glm::vec2& local) const {
    // The canvas is seen straight on, so a point is a ray along z; meet it with the rectangle's plane.
    const glm::vec3 origin(toCanvas_[3]);
    const glm::vec3 normal = glm::cross(glm::vec3(toCanvas_[0]), glm::vec3(toCanvas_[1]));
    if (std::abs(normal.z) < 1e-6f * glm::length(normal) || glm::length(normal) == 0.0f) return false;
    const float z =
        origin.z + (normal.x * (origin.x - canvasPoint.x) + normal.y * (origin.y - canvasPoint.y)) / normal.z;
    const glm::vec4 point = glm::inverse(toCanvas_) * glm::vec4(canvasPoint, z, 1.0f);
    local = glm::vec2(point);
    return true;
}

}  // namespace engine
