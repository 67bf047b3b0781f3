#pragma once
// The root of a screen of widgets: a 1080 x 1920 reference canvas, y up, scaled to fit the screen's safe area.
//
// Portrait canvases keep the reference width on tall screens and the reference height on wide ones, so one
// side is always the reference and the other is at least it. A landscape canvas (1920 x 1080) on a portrait
// screen is turned a quarter to fill it. Root canvases draw in sort order; a nested canvas that overrides
// sorting draws after the rest of its root's widgets, in its own order among those, never above another screen.

#include <glm/glm.hpp>

#include "engine/widgets/widget.h"

namespace engine {

class Canvas final : public CloneableComponent<Canvas, Widget> {
public:
    std::uint16_t Roles() const override { return kRoleCanvas; }

    int sortOrder = 0;
    bool overrideSorting = false;  // a nested canvas: sorts among its root's nested canvases
    bool landscape = false;
    glm::vec2 referenceSize{1080.0f, 1920.0f};  // portrait; a landscape canvas swaps it

    // Computed for a root canvas each frame.
    glm::vec2 CanvasSize() const { return canvasSize_; }
    float Scale() const { return scale_; }
    const glm::mat4& CanvasToPixels() const { return canvasToPixels_; }
    const glm::mat4& PixelsToCanvas() const { return pixelsToCanvas_; }
    glm::vec2 PixelToCanvas(glm::vec2 pixel) const { return glm::vec2(pixelsToCanvas_ * glm::vec4(pixel, 0.0f, 1.0f)); }
    bool Rotated() const { return rotated_; }

    // Fits the canvas into the screen (pixels) less the safe-area insets (left, top, right, bottom pixels).
    void Fit(glm::ivec2 screen, glm::vec4 insets);

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 canvasSize_{1080.0f, 1920.0f};
    float scale_ = 1.0f;
    glm::mat4 canvasToPixels_{1.0f};
    glm::mat4 pixelsToCanvas_{1.0f};
    bool rotated_ = false;
};

// Fades, blocks or disables everything below it.
class CanvasGroup final : public CloneableComponent<CanvasGroup, Widget> {
public:
    std::uint16_t Roles() const override { return kRoleCanvasGroup; }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;  // false: touches pass through to what lies below
};

// Clips everything below it to its rectangle (its bounds on screen, when turned).
class RectMask final : public CloneableComponent<RectMask, Widget> {
public:
    std::uint16_t Roles() const override { return kRoleMask; }
};

}  // namespace engine
