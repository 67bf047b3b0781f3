// The 2D interface reaches the screen: plain, textured and glyph runs, clipping, and straight alpha.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/render/gpu_texture_store.h"
#include "engine/render/ui_pass.h"
#include "platform/driver_leaks.h"  // this binary's one copy of the leak suppressions
#include "platform/gpu_fixture.h"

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
    EXPECT_EQ(gpu->LastFrameStats().drawCalls, 1);    // textures, shading and clips all travel with the vertices
}

// Text, skins and icons interleaved under two clips, as a screen draws them: one draw, in painter's order, each
// clip kept to its own pixels.
TEST_F(UiPassTest, MixedTexturesAndClipsShareOneDrawInPainterOrder) {
    engine::GpuTextureStore textures(*gpu);
    const std::uint8_t coverage[] = {255, 0, 0, 0};
    const std::uint8_t skinPixel[] = {255, 255, 0, 255};
    const std::uint8_t iconPixel[] = {255, 0, 255, 255};
    const auto page = textures.Create(1, 1, coverage, engine::TextureFilter::Nearest);
    const auto skin = textures.Create(1, 1, skinPixel, engine::TextureFilter::Nearest);
    const auto icon = textures.Create(1, 1, iconPixel, engine::TextureFilter::Nearest);
    const glm::ivec4 top{0, 0, 64, 20};
    const glm::ivec4 bottom{0, 20, 64, 44};

    UiDrawList list;
    AddQuad(list, {0, 0}, {64, 64}, 0xFF000000u);  // black ground
    for (int row = 0; row < 8; ++row) {
        const glm::ivec4 clip = row < 4 ? top : bottom;
        const float y = float(row) * 8.0f;
        AddQuad(list, {0, y}, {64, y + 8}, 0xFFFFFFFFu, skin, engine::UiShading::Textured, clip);
        AddQuad(list, {0, y}, {16, y + 8}, 0xFF0000FFu, page, engine::UiShading::Glyph, clip);  // red text
        AddQuad(list, {16, y}, {32, y + 8}, 0xFFFFFFFFu, icon, engine::UiShading::Textured, clip);
        AddQuad(list, {32, y}, {48, y + 8}, 0xFF00FF00u, {}, engine::UiShading::Glyph, clip);  // plain green
    }
    // Overlaps: a skin over a row's plain colour, then text over that skin; the last drawn must win.
    AddQuad(list, {36, 40}, {48, 48}, 0xFFFFFFFFu, skin);
    AddQuad(list, {36, 44}, {48, 48}, 0xFFFF0000u, page, engine::UiShading::Glyph);  // blue text

    engine::UiPass pass;
    gpu->BeginFrame(size);
    pass.Draw(*gpu, list);
    gpu->EndFrame();

    EXPECT_EQ(gpu->LastFrameStats().drawCalls, 1);
    EXPECT_EQ(Pixel(8, 4), 0xFF0000FFu);    // text over the skin
    EXPECT_EQ(Pixel(24, 4), 0xFFFF00FFu);   // icon
    EXPECT_EQ(Pixel(40, 4), 0xFF00FF00u);   // plain colour, its glyph shading ignored
    EXPECT_EQ(Pixel(56, 4), 0xFF00FFFFu);   // the skin alone
    EXPECT_EQ(Pixel(56, 19), 0xFF00FFFFu);  // last row of the top clip
    // Rows 2 and 3 lie in the top clip only down to y 20; below, the bottom clip's rows 4 on start at 32.
    EXPECT_EQ(Pixel(56, 20), 0xFF000000u);
    EXPECT_EQ(Pixel(56, 31), 0xFF000000u);
    EXPECT_EQ(Pixel(56, 32), 0xFF00FFFFu);
    EXPECT_EQ(Pixel(8, 60), 0xFF0000FFu);   // text in the bottom clip
    EXPECT_EQ(Pixel(34, 42), 0xFF00FF00u);  // the row's plain colour
    EXPECT_EQ(Pixel(44, 42), 0xFF00FFFFu);  // the skin drawn over it
    EXPECT_EQ(Pixel(44, 46), 0xFFFF0000u);  // the text drawn after that
}

// More textures than one draw binds: the draw splits, in order, and every slot reads its own texture.
TEST_F(UiPassTest, SplitsADrawOnlyWhenItRunsOutOfTextures) {
    engine::GpuTextureStore textures(*gpu);
    UiDrawList list;
    AddQuad(list, {0, 0}, {64, 64}, 0xFF000000u);
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 10; ++i) {
        const std::uint8_t pixel[] = {std::uint8_t(i * 25), std::uint8_t(255 - i * 25), 128, 255};
        const auto texture = textures.Create(1, 1, pixel, engine::TextureFilter::Nearest);
        AddQuad(list, {float(i) * 6, 0}, {float(i) * 6 + 6, 8}, 0xFFFFFFFFu, texture);
        expected.push_back(0xFF800000u | (std::uint32_t(255 - i * 25) << 8) | std::uint32_t(i * 25));
    }
    // Clipped to nothing, and a run past the indices: drawn nowhere, and the second is a fault.
    AddQuad(list, {0, 0}, {64, 64}, 0xFF0000FFu, {}, engine::UiShading::Textured, {0, 0, 64, 0});
    list.runs.push_back({{}, engine::UiShading::Textured, {}, std::uint32_t(list.indices.size()), 6});
    const auto faults = engine::FaultCount();

    engine::UiPass pass;
    gpu->BeginFrame(size);
    pass.Draw(*gpu, list);
    gpu->EndFrame();

    EXPECT_EQ(gpu->LastFrameStats().drawCalls, 2);
    EXPECT_EQ(pass.BatchCount(), 2u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Pixel(i * 6 + 3, 4), expected[std::size_t(i)]) << i;
    EXPECT_EQ(Pixel(8, 32), 0xFF000000u);
    EXPECT_EQ(engine::FaultCount(), faults + 1);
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
