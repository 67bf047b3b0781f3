#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"

namespace engine {

void Canvas::Fit(glm::ivec2 screen, glm::vec4 insets) {
    const glm::vec2 origin{insets.x, insets.y};
    const glm::vec2 area =
        glm::max(glm::vec2(screen) - glm::vec2(insets.x + insets.z, insets.y + insets.w), glm::vec2(1.0f));
    const glm::vec2 reference =
        landscape ? glm::vec2(std::max(referenceSize.x, referenceSize.y), std::min(referenceSize.x, referenceSize.y))
                  : referenceSize;
    rotated_ = landscape && area.y > area.x;
    const glm::vec2 fitted = rotated_ ? glm::vec2(area.y, area.x) : area;  // the area in canvas orientation
    // Keep the reference on the side that runs out first; the other side gets the rest.
    scale_ = (fitted.x / fitted.y < reference.x / reference.y) ? fitted.x / reference.x : fitted.y / reference.y;
    canvasSize_ = fitted / scale_;

    glm::mat4 m(0.0f);
    if (rotated_) {
        // Canvas x runs down the screen and canvas y to the right: the screen turned a quarter.
        m[0] = {0.0f, scale_, 0.0f, 0.0f};
        m[1] = {scale_, 0.0f, 0.0f, 0.0f};
        m[3] = {origin.x, origin.y, 0.0f, 1.0f};
    } else {
        m[0] = {scale_, 0.0f, 0.0f, 0.0f};
        m[1] = {0.0f, -scale_, 0.0f, 0.0f};
        m[3] = {origin.x, origin.y + canvasSize_.y * scale_, 0.0f, 1.0f};
    }
    m[2] = {0.0f, 0.0f, 1.0f, 0.0f};
    canvasToPixels_ = m;
    pixelsToCanvas_ = glm::inverse(m);
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->Unregister(*this);
}

}  // namespace engine
