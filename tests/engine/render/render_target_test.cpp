// A view drawn into a render target and then shown by the interface: the picture lands where the interface
// puts it, the right way up, and drawing it leaves the frame alone.
#include <gtest/gtest.h>

#include "engine/render/gpu_texture_store.h"
#include "engine/render/ui_pass.h"
#include "platform/gpu_fixture.h"

namespace {

class RenderTargetTest : public testing_gpu::GpuTest {};

// One quad of `texture` over (from, to), sampling `uv` (u0, v0 at the top left, u1, v1).
void AddPicture(engine::UiDrawList& list, glm::vec2 from, glm::vec2 to, engine::TextureId texture, glm::vec4 uv) {
    const auto base = std::uint32_t(list.vertices.size());
    list.vertices.push_back({from, {uv.x, uv.y}, 0xFFFFFFFFu});
    list.vertices.push_back({{to.x, from.y}, {uv.z, uv.y}, 0xFFFFFFFFu});
    list.vertices.push_back({to, {uv.z, uv.w}, 0xFFFFFFFFu});
    list.vertices.push_back({{from.x, to.y}, {uv.x, uv.w}, 0xFFFFFFFFu});
    const auto first = std::uint32_t(list.indices.size());
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    list.runs.push_back({texture, engine::UiShading::Textured, {}, first, 6});
}

bool Near(std::uint32_t pixel, std::uint32_t want, int slack = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int((pixel >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > slack) return false;
    }
    return true;
}

TEST_F(RenderTargetTest, APictureDrawnIntoATargetShowsTheRightWayUpWhereTheInterfacePutsIt) {
    engine::GpuTextureStore textures(*gpu);
    const engine::TextureId target = textures.CreateTarget(16, 16);
    ASSERT_TRUE(target);
    EXPECT_EQ(textures.Width(target), 16);

    gpu->BeginFrame(size);
    platform::GpuView view;
    view.target = target.value;
    view.clear = platform::GpuClear::SkyGradient;
    view.skyTop = {0.0f, 0.0f, 1.0f};     // blue above
    view.skyBottom = {1.0f, 0.0f, 0.0f};  // red below
    gpu->DrawView(view);
    // The left half of the frame shows the picture (its rows run from the bottom, so v is flipped); the right
    // half is never drawn and keeps the frame's clear.
    engine::UiDrawList list;
    AddPicture(list, {0, 0}, {32, 64}, target, {0.0f, 1.0f, 1.0f, 0.0f});
    engine::UiPass pass;
    pass.Draw(*gpu, list);
    gpu->EndFrame();

    // The sky's gradient runs the whole height of the view: blue at its top, red at its foot (within what a
    // linear blend of a texel and a half, seen in sRGB, leaves at either end).
    EXPECT_TRUE(Near(Pixel(16, 1), 0xFFFF0000u, 60)) << std::hex << Pixel(16, 1);
    EXPECT_TRUE(Near(Pixel(16, 62), 0xFF0000FFu, 60)) << std::hex << Pixel(16, 62);
    EXPECT_EQ(Pixel(48, 32), 0xFF000000u) << "the picture's view did not spill into the frame";
    EXPECT_EQ(gpu->LastFrameStats().drawCalls, 2);  // the sky into the target, the interface

    textures.Release(target);
    EXPECT_EQ(textures.Width(target), 0);
}

TEST_F(RenderTargetTest, AViewIntoSomethingThatIsNoTargetIsRefused) {
    engine::GpuTextureStore textures(*gpu);
    const std::uint8_t pixel[] = {255, 255, 255, 255};
    const engine::TextureId plain = textures.Create(1, 1, pixel, engine::TextureFilter::Nearest);
    gpu->BeginFrame(size);
    platform::GpuView view;
    view.target = plain.value;
    EXPECT_THROW(gpu->DrawView(view), std::out_of_range);
    view.target = 999;
    EXPECT_THROW(gpu->DrawView(view), std::out_of_range);
    gpu->EndFrame();
}

}  // namespace
