// The 2D interface reaches the screen: plain, textured and glyph runs, clipping, and straight alpha.
#include <gtest/gtest.h>

#include "engine/render/gpu_fixture.h"
#include "engine/render/gpu_texture_store.h"
#include "engine/render/ui_pass.h"

namespace {

using engine::UiDrawList;

void AddQuad(UiDrawList& list, glm::vec2 from, glm::vec2 to, std::uint32_t color, engine::TextureId texture = {},
             engine::UiShading shading = engine::UiShading::Textured, glm::ivec4 clip = {}) {
    const auto base = std::uint32_t(list.vertices.size());
    list.vertices.push_back({from, {0, 0}, color});
    list.vertices.push_back({{to.x, from.y}, {1, 0}, color});
    list.vertices.push_back({to, {1, 1}, color});
    list.vertices.push_back({{from.x, to.y}, {0, 1}, color});
    const auto first = std::uint32_t(list.indices.size());
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    list.runs.push_back({texture, shading, clip, first, 6});
}

class UiPassTest : public testing_gpu::GpuTest {};

TEST_F(UiPassTest, DrawsRunsInPainterOrderWithClipsTexturesAndGlyphs) {
    engine::GpuTextureStore textures(*gpu);
    // A 2x1 texture: left half blue, right half green; a glyph page whose red channel is full coverage.
    const std::uint8_t halves[] = {0, 0, 255, 255, 0, 255, 0, 255};
    const auto split = textures.Create(2, 1, halves, engine::TextureFilter::Nearest);
    const std::uint8_t coverage[] = {255, 0, 0, 0};
    const auto glyph = textures.Create(1, 1, coverage, engine::TextureFilter::Nearest);
    EXPECT_EQ(textures.Width(split), 2);

    UiDrawList list;
    AddQuad(list, {0, 0}, {64, 64}, 0xFF0000FFu);                                     // red, whole frame
    AddQuad(list, {0, 0}, {32, 32}, 0xFFFFFFFFu, split);                              // blue | green, top left
    AddQuad(list, {32, 32}, {64, 64}, 0xFFFFFF00u, glyph, engine::UiShading::Glyph);  // cyan text, bottom right
    AddQuad(list, {0, 32}, {64, 64}, 0xFF00FF00u, {}, engine::UiShading::Textured, {0, 48, 16, 16});
    AddQuad(list, {32, 0}, {64, 32}, 0x80FFFFFFu);  // white at half alpha over red

    engine::UiPass pass;
    gpu->BeginFrame(size);
    pass.Draw(*gpu, list);
    gpu->EndFrame();

    EXPECT_EQ(Pixel(8, 8), 0xFFFF0000u);    // blue texel, top left
    EXPECT_EQ(Pixel(24, 8), 0xFF00FF00u);   // green texel
    EXPECT_EQ(Pixel(48, 48), 0xFFFFFF00u);  // the glyph's colour at full coverage
    EXPECT_EQ(Pixel(8, 56), 0xFF00FF00u);   // inside the clip
    EXPECT_EQ(Pixel(8, 40), 0xFF0000FFu);   // clipped away: still red
    const std::uint32_t blended = Pixel(48, 8);
    EXPECT_EQ(blended & 0xFF, 0xFFu);
    EXPECT_NEAR(int((blended >> 8) & 0xFF), 128, 2);  // straight alpha: half white over red
    EXPECT_EQ(gpu->LastFrameStats().drawCalls, 5);
}

TEST_F(UiPassTest, RejectsUpdatesOutsideTheTexture) {
    engine::GpuTextureStore textures(*gpu);
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    const auto texture = textures.Create(1, 1, pixel, engine::TextureFilter::Linear);
    EXPECT_THROW(textures.Update(texture, 1, 0, 1, 1, pixel), std::out_of_range);
    EXPECT_THROW(textures.Update(engine::TextureId{999}, 0, 0, 1, 1, pixel), std::out_of_range);
    textures.Release(texture);
    textures.Release(texture);  // twice is harmless
    EXPECT_EQ(textures.Width(texture), 0);
}

}  // namespace
