/*
 * Turns a sprite and a rectangle into textured quads at the end of a UI draw list. AppendSkin
 * works out the rectangle that includes the skin's outset and hands it to AppendSprite, which
 * emits one quad or a three by three grid. Those quads are bracketed by OpenRun and CloseRun, so
 * that the last run in the list covers exactly the indices added. Calls that share texture and
 * clip and follow one another therefore end up in a single run.
 */
#include "art/skins/nine_slice.h"

#include <algorithm>

namespace art {
namespace {

void AddQuad(engine::UiDrawList& list, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, std::uint32_t colour) {
    // Empty or inverted quads are dropped, so callers may pass slices that have shrunk to nothing.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.push_back({p0, uv0, colour});
    list.vertices.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}, colour});
    list.vertices.push_back({p1, uv1, colour});
    list.vertices.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}, colour});
    // Two triangles share the diagonal from p0 to p1; the indices count from the start of the
    // whole vertex list, not of the run.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(first + i);
}

// Reuses the last run only if it ends exactly where the new indices will start; otherwise its
// range would take in indices that belong to something else. A new run starts with a count of 0
// until CloseRun sets it.
void OpenRun(engine::UiDrawList& list, engine::TextureId texture, glm::ivec4 clip) {
    const auto at = static_cast<std::uint32_t>(list.indices.size());
    if (!list.runs.empty()) {
        engine::UiDrawRun& last = list.runs.back();
        if (last.texture == texture && last.shading == engine::UiShading::Textured && last.clip == clip &&
            last.firstIndex + last.indexCount == at) {
            return;
        }
    }
    list.runs.push_back({texture, engine::UiShading::Textured, clip, at, 0});
}

// Counts from the run's first index, so a reused run keeps its earlier quads. Needs OpenRun before
// it, as the list must hold a run.
void CloseRun(engine::UiDrawList& list) {
    engine::UiDrawRun& run = list.runs.back();
    run.indexCount = static_cast<std::uint32_t>(list.indices.size()) - run.firstIndex;
}

}  // namespace

void AppendSprite(engine::UiDrawList& list, const engine::Sprite& sprite, glm::vec4 rect, std::uint32_t colour,
                  float scale, glm::ivec4 clip) {
    OpenRun(list, sprite.texture, clip);
    const glm::vec2 p0(rect.x, rect.y);
    const glm::vec2 p1(rect.x + rect.z, rect.y + rect.w);
    const glm::vec2 uv0(sprite.uv.x, sprite.uv.y);
    const glm::vec2 uv1(sprite.uv.z, sprite.uv.w);
    const glm::vec4 border = sprite.border;  // left, bottom, right, top
    // Without borders there is nothing to keep unstretched, and a sprite without a size would mean
    // dividing by zero below.
    if (border == glm::vec4(0.0f) || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
        AddQuad(list, p0, p1, uv0, uv1, colour);
        CloseRun(list);
        return;
    }
    // Borders in the list's pixels, shrunk evenly when the rectangle is smaller than both together.
    glm::vec2 lead(border.x * scale, border.w * scale);
    glm::vec2 trail(border.z * scale, border.y * scale);
    const glm::vec2 extent(rect.z, rect.w);
    for (int axis = 0; axis < 2; ++axis) {
        const float both = lead[axis] + trail[axis];
        // Each axis shrinks on its own. Borders of 20 and 20 in a width of 30 are scaled by 30/40
        // to 15 each, which leaves the middle column empty for AddQuad to drop.
        if (both > extent[axis] && both > 0.0f) {
            lead[axis] *= extent[axis] / both;
            trail[axis] *= extent[axis] / both;
        }
    }
    const glm::vec2 uvPerPixel = (uv1 - uv0) / sprite.size;
    const float xs[4] = {p0.x, p0.x + lead.x, p1.x - trail.x, p1.x};
    const float ys[4] = {p0.y, p0.y + lead.y, p1.y - trail.y, p1.y};
    // Texture cuts use the unscaled border, so a shrunken corner still shows its whole picture,
    // only smaller.
    const float us[4] = {uv0.x, uv0.x + border.x * uvPerPixel.x, uv1.x - border.z * uvPerPixel.x, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + border.w * uvPerPixel.y, uv1.y - border.y * uvPerPixel.y, uv1.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(list, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                    {us[column + 1], vs[row + 1]}, colour);
        }
    }
    CloseRun(list);
}

void AppendSkin(engine::UiDrawList& list, const SkinSprite& skin, glm::vec4 rect, std::uint32_t colour, float scale,
                glm::ivec4 clip) {
    const glm::vec4 out = skin.outset * scale;  // left, bottom, right, top
    // y points down, so the top outset moves the origin and the bottom one only adds height. At
    // scale 1, a rect of (100, 50, 200, 40) with outset (4, 8, 4, 2) grows to (96, 48, 208, 50).
    glm::vec4 grown(rect.x - out.x, rect.y - out.w, rect.z + out.x + out.z, rect.w + out.y + out.w);
    if (skin.fixedSize) {
        // Drawn at its own size, centred on the rectangle.
        const glm::vec2 size = skin.sprite.size * scale;
        grown = {rect.x + rect.z / 2 - size.x / 2 + (out.x - out.z) / 2,
                 rect.y + rect.w / 2 - size.y / 2 + (out.w - out.y) / 2, size.x, size.y};
    }
    AppendSprite(list, skin.sprite, grown, colour, scale, clip);
}

}  // namespace art
