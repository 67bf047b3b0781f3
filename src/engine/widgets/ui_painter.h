#pragma once
// Writes widget shapes into the frame's draw list: quads and fans in the drawable's pixels, with the current
// clip, merging each shape into the last run when texture, shading and clip agree (fewer runs to batch).

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/ui_draw_list.h"

namespace engine {

// RGBA8 colour, r in the low byte, with its alpha scaled.
std::uint32_t PackColor(glm::vec4 color);
glm::vec4 UnpackColor(std::uint32_t color);
std::uint32_t ScaleAlpha(std::uint32_t color, float alpha);

class UiPainter {
public:
    explicit UiPainter(UiDrawList& list) : list_(list) {}

    // Canvas units to pixels, set per canvas.
    void SetCanvasToPixels(const glm::mat4& matrix) { canvasToPixels_ = matrix; }
    const glm::mat4& CanvasToPixels() const { return canvasToPixels_; }
    // A widget's own space to pixels, set per widget.
    void SetLocalToPixels(const glm::mat4& matrix) { localToPixels_ = matrix; }
    const glm::mat4& LocalToPixels() const { return localToPixels_; }
    glm::vec2 ToPixels(glm::vec2 local) const { return glm::vec2(localToPixels_ * glm::vec4(local, 0.0f, 1.0f)); }
    // Pixels of one local unit (the widget's scale on screen).
    float PixelScale() const;
    bool AxisAligned() const;

    void SetClip(glm::ivec4 clip) { clip_ = clip; }
    glm::ivec4 Clip() const { return clip_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    float Alpha() const { return alpha_; }

    // A quad from local corners: lower left, upper left, upper right, lower right; uv likewise.
    void Quad(TextureId texture, UiShading shading, const glm::vec2 local[4], const glm::vec2 uv[4],
              std::uint32_t color);
    // A quad already in pixels (a glyph snapped to the pixel grid): top left and size.
    void PixelQuad(TextureId texture, UiShading shading, glm::vec2 topLeft, glm::vec2 size, glm::vec4 uv,
                   std::uint32_t color);
    // A local rectangle, sampling `uv` (u0, v0 top left, u1, v1).
    void Rect(TextureId texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, std::uint32_t color);
    // A triangle fan: points[0] the centre, in local units.
    void Fan(TextureId texture, const glm::vec2* points, const glm::vec2* uvs, int count, std::uint32_t color);

private:
    void BeginShape(TextureId texture, UiShading shading, std::uint32_t indexCount);

    UiDrawList& list_;
    glm::mat4 canvasToPixels_{1.0f};
    glm::mat4 localToPixels_{1.0f};
    glm::ivec4 clip_{0, 0, 0, 0};
    float alpha_ = 1.0f;
};

}  // namespace engine
