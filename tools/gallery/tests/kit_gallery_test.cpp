// The kit gallery drawn as the game draws: the widget pass over the kit's pieces, on the GPU, offscreen. Writes
// each page at two phone sizes to pictures/ beside the build's assets, for people to hold up against the look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "art/icons/icons.h"
#include "art/skins/skins.h"
#include "engine/base/asset_paths.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/render/gpu_texture_store.h"
#include "engine/render/ui_pass.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/text/font_set.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/widget_factory.h"
#include "kit_gallery.h"
#include "platform/gpu/gpu.h"
#include "platform/image/image_codec.h"
#include "platform/system/clock.h"
#include "platform/window/window.h"

namespace {

// One offscreen window and GPU for the whole run, never torn down: the GL driver keeps allocations that it
// only frees on unloading, which the leak checker would blame on the test.
struct SharedGl {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Gpu> gpu;
    std::string error;
};
SharedGl& Gl() {
    static SharedGl* gl = [] {
        auto* made = new SharedGl;
        try {
            platform::WindowSettings settings;
            settings.size = {1080, 1920};
            settings.hidden = true;
            settings.vsync = false;
            made->window = platform::Window::Open(settings);
            made->gpu = platform::CreateGlesGpu();
        } catch (const std::exception& error) {
            made->error = error.what();
        }
        return made;
    }();
    return *gl;
}

class KitGallery : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(KitGallery, EveryPageDrawsWithoutAFault) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const glm::ivec2 size = GetParam();
    if (!Gl().gpu) GTEST_SKIP() << "no OpenGL ES 3.0 here, so nothing is drawn: " << Gl().error;
    platform::Gpu* gpu = Gl().gpu.get();
    engine::ResetFaultCount();
    engine::GpuTextureStore store(*gpu);
    ASSERT_TRUE(art::Icons::Shared().Load(store));
    ASSERT_TRUE(art::Skins::Shared().Build(store));
    platform::SteppedClock clock;
    engine::Engine engine(clock);
    engine::FontSet fonts;
    engine::TouchInput input;
    engine::UiSystem ui(engine, store, fonts, input);
    ui.SetScreenSize(size);
    engine::Object* screen = nullptr;
    engine.GetWorld().RegisterScene(0, "kit", [&](engine::Scene& scene) { screen = &scene.CreateRoot("Screen"); });
    engine.GetWorld().LoadScene(0);
    auto frame = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame();
        }
    };
    frame(2);
    ASSERT_NE(screen, nullptr);
    engine::MakeCanvas(*screen);
    BuildKitGallery(*screen);

    const std::filesystem::path pictures = engine::AssetPaths::Root().parent_path() / "pictures";
    std::filesystem::create_directories(pictures);
    const char* names[] = {"shop", "upgrade", "controls", "state", "map_popup"};
    for (int page = 0; page < KitGalleryPageCount(); ++page) {
        ShowKitGalleryPage(*screen, page);
        frame(20);  // past the popup's opening
        engine::UiPass pass;
        gpu->BeginFrame(size);
        pass.Draw(*gpu, ui.DrawList());
        gpu->EndFrame();
        platform::Image shot;
        glm::ivec2 shotSize{0};
        gpu->ReadPixels(shot.rgba, shotSize);
        shot.width = shotSize.x;
        shot.height = shotSize.y;
        const std::filesystem::path file = pictures / ("kit_gallery_" + std::string(names[page]) + "_" +
                                                       std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
        ASSERT_TRUE(platform::WritePngFile(shot, file));
        EXPECT_GT(ui.DrawList().runs.size(), 5u) << file;
        // Text, skins and icons under several clips: the interface alone must leave most of a view's draw calls
        // to the world behind it.
        EXPECT_LE(gpu->LastFrameStats().drawCalls, 12) << file;
        // The recipes' colours arrive on screen: the title bar's ink (dimmed under the shop's popup) and, on
        // the upgrade screen, a met requirement's cream row.
        const float scale = static_cast<float>(size.x) / 1080.0f;
        const std::uint8_t* ink = shot.Pixel(size.x / 2, static_cast<int>(20 * scale));
        EXPECT_NEAR(ink[2], page == 0 ? 0x6A * 0.4 : 0x6A, 40) << file;
        if (page == 1) {
            const std::uint8_t* row = shot.Pixel(static_cast<int>(600 * scale), static_cast<int>(905 * scale));
            EXPECT_GT(row[0], 240) << file;
            EXPECT_GT(row[1], 230) << file;
        }
    }
    EXPECT_EQ(engine::FaultCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, KitGallery, ::testing::Values(glm::ivec2(720, 1280), glm::ivec2(1080, 1920)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
