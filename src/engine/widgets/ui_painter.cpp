/*
 * Appends vertices, indices and runs to the draw list. Each shape first scales its colour by the
 * painter's alpha and drops out if nothing would show, then BeginShape opens or extends a run, and
 * then the vertices and indices follow. BeginShape must come before the indices, since a new run
 * starts at the current end of the index list, and the count it is given must match what is pushed
 * after it.
 */
#include "engine/widgets/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint32_t PackColor(glm::vec4 color) {
    // Clamped and rounded to the nearest step: 0.5 * 255 = 127.5 becomes 128, so (1, 0.5, 0, 1)
    // packs to 0xFF0080FF.
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

glm::vec4 UnpackColor(std::uint32_t c) {
    return {static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
            static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>(c >> 24) / 255.0f};
}

std::uint32_t ScaleAlpha(std::uint32_t color, float alpha) {
    // An alpha above 1 never makes a colour more opaque. Below it, a stored 200 at 0.5 becomes
    // 100.
    if (alpha >= 1.0f) return color;
    const auto a = static_cast<std::uint32_t>(std::lround(static_cast<float>(color >> 24) * std::max(0.0f, alpha)));
    return (color & 0x00FFFFFFu) | (a << 24);
}

// The length of the matrix's x column, so rotation does not change it; the y scale is not looked
// at.
float UiPainter::PixelScale() const { return glm::length(glm::vec2(localToPixels_[0])); }

bool UiPainter::AxisAligned() const {
    // The two off-diagonal terms are zero without rotation or skew. The last test also turns away
    // a mirrored or half-turned x axis.
    return std::abs(localToPixels_[0][1]) < 1e-5f && std::abs(localToPixels_[1][0]) < 1e-5f &&
           localToPixels_[0][0] > 0.0f;
}

void UiPainter::BeginShape(TextureId texture, UiShading shading, std::uint32_t indexCount) {
    if (!list_.runs.empty()) {
        UiDrawRun& last = list_.runs.back();
        // Only the last run may grow, which keeps the painting order. Untextured shapes merge
        // whatever their shading, and the run keeps the shading it began with.
        if (last.texture == texture && (last.shading == shading || !texture) && last.clip == clip_) {
            last.indexCount += indexCount;
            return;
        }
    }
    list_.runs.push_back({texture, shading, clip_, static_cast<std::uint32_t>(list_.indices.size()), indexCount});
}

void UiPainter::Quad(TextureId texture, UiShading shading, const glm::vec2 local[4], const glm::vec2 uv[4],
                     std::uint32_t color) {
    color = ScaleAlpha(color, alpha_);
    // Tested before BeginShape, so an invisible shape neither adds a run nor splits one.
    if ((color >> 24) == 0) return;
    BeginShape(texture, shading, 6);
    const auto base = static_cast<std::uint32_t>(list_.vertices.size());
    for (int i = 0; i < 4; ++i) list_.vertices.push_back({ToPixels(local[i]), uv[i], color});
    // Two triangles sharing the diagonal from corner 0 to corner 2; with 8 vertices already listed
    // they are 8 9 10 and 8 10 11.
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + index);
}

void UiPainter::PixelQuad(TextureId texture, UiShading shading, glm::vec2 topLeft, glm::vec2 size, glm::vec4 uv,
                          std::uint32_t color) {
    color = ScaleAlpha(color, alpha_);
    if ((color >> 24) == 0) return;
    BeginShape(texture, shading, 6);
    const auto base = static_cast<std::uint32_t>(list_.vertices.size());
    // Same corner order as Quad, lower left first. Pixel y grows downward here, so the lower edge
    // is topLeft.y + size.y.
    list_.vertices.push_back({{topLeft.x, topLeft.y + size.y}, {uv.x, uv.w}, color});
    list_.vertices.push_back({topLeft, {uv.x, uv.y}, color});
    list_.vertices.push_back({{topLeft.x + size.x, topLeft.y}, {uv.z, uv.y}, color});
    list_.vertices.push_back({topLeft + size, {uv.z, uv.w}, color});
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + index);
}

void UiPainter::Rect(TextureId texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, std::uint32_t color) {
    const glm::vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    // Local y grows upward while v0 is the top of the image, so the min.y corners take v1 (uv.w).
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    Quad(texture, UiShading::Textured, corners, uvs, color);
}

void UiPainter::Fan(TextureId texture, const glm::vec2* points, const glm::vec2* uvs, int count, std::uint32_t color) {
    color = ScaleAlpha(color, alpha_);
    if (count < 3 || (color >> 24) == 0) return;
    BeginShape(texture, UiShading::Textured, static_cast<std::uint32_t>((count - 2) * 3));
    const auto base = static_cast<std::uint32_t>(list_.vertices.size());
    for (int i = 0; i < count; ++i) list_.vertices.push_back({ToPixels(points[i]), uvs[i], color});
    // Five points give three triangles: 0 1 2, 0 2 3 and 0 3 4. The last rim point is not joined
    // to the first, so a full ring must repeat it.
    for (int i = 1; i + 1 < count; ++i) {
        list_.indices.push_back(base);
        list_.indices.push_back(base + static_cast<std::uint32_t>(i));
        list_.indices.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
}

}  // namespace engine
