#pragma once
// A scene drawn offscreen for the frame budgets: the GPU test's hidden window and a renderer on a stepped clock,
// one case for each render quality. Where there is no OpenGL ES 3.0 the cases are skipped.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/heap_counter.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/gpu_fixture.h"
#include "platform/system/clock.h"

namespace testing_gpu {

class OffscreenFrameTest : public GpuTestOn<::testing::TestWithParam<engine::RenderQuality>> {
protected:
    void SetUp() override {
        size = {720, 1280};
        GpuTestOn::SetUp();
    }
    void TearDown() override {
        renderer.reset();  // leaves the engine's draw hook, so it goes first
        engine.reset();
        GpuTestOn::TearDown();
    }

    // Loads `build` at the case's quality under `light`, on a 720 x 1280 drawable, and plays the frames that
    // load it (step by step), wake and upload what it shows.
    void Load(const std::string& name, engine::World::SceneBuilder build, const engine::SceneLight& light) {
        engine = std::make_unique<engine::Engine>(clock);
        renderer = std::make_unique<engine::Renderer>(*gpu);
        renderer->SetQuality(GetParam());
        renderer->Light() = light;
        renderer->SetDrawableSize({720, 1280});
        renderer->AttachTo(*engine);
        engine->GetWorld().RegisterScene(0, name, std::move(build));
        const auto load = engine->GetWorld().LoadScene(0);
        for (int frame = 0; frame < 120 && !load->IsDone(); ++frame) Frames(1);
        ASSERT_TRUE(load->IsDone());
        Frames(6);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60.0);
            engine->RunFrame();
        }
    }
    // The allocations made in five idle frames.
    std::int64_t IdleAllocations() {
        engine::HeapScope idle;
        Frames(5);
        return idle.Allocations();
    }

    platform::SteppedClock clock;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_gpu
