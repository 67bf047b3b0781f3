#pragma once
// An offscreen window with the GL ES backend, for the tests that draw. Skips the test, saying why, where the
// machine has no GL.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/driver_pins.h"
#include "platform/gpu/gpu.h"
#include "platform/window/window.h"

namespace testing_gpu {

template <class Base>
class GpuTestOn : public Base {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            platform::WindowSettings settings;
            settings.size = {size.x, size.y};
            settings.hidden = true;
            settings.vsync = false;
            window = platform::Window::Open(settings);
            gpu = platform::CreateGlesGpu();
            PinLoadedLibraries();
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no OpenGL ES 3.0 here, so nothing is drawn: " << error.what();
        }
    }
    void TearDown() override {
        gpu.reset();
        window.reset();
    }

    // The pixel at (x, y) from the top left of the last frame, as 0xAABBGGRR.
    std::uint32_t Pixel(int x, int y) {
        if (pixels.empty()) gpu->ReadPixels(pixels, pixelSize);
        const std::size_t at = (std::size_t(y) * pixelSize.x + x) * 4;
        return pixels[at] | pixels[at + 1] << 8 | pixels[at + 2] << 16 | std::uint32_t(pixels[at + 3]) << 24;
    }

    glm::ivec2 size{64, 64};
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Gpu> gpu;
    std::vector<std::uint8_t> pixels;
    glm::ivec2 pixelSize{0};
};

using GpuTest = GpuTestOn<::testing::Test>;

}  // namespace testing_gpu
