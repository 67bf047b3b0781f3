// Draws the widget page offscreen at each size asked for and writes a PNG of each.
//   widget_shots OUTDIR [WxH ...]       (default 720x1280 and 1080x1920)
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/render/gpu_texture_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/text/font_set.h"
#include "engine/widgets/ui_system.h"
#include "platform/gpu/gpu.h"
#include "platform/system/clock.h"
#include "platform/text/clipboard.h"
#include "platform/window/window.h"
#include "widget_gallery.h"

namespace {

// Sets up a window, GPU and engine for one picture and takes them down on return, so each size
// starts afresh. Locals are destroyed in reverse order, so the window outlives everything that
// draws into it.
bool Shoot(const std::string& path, glm::ivec2 size) {
    platform::WindowSettings settings;
    settings.title = "widget shots";
    settings.size = size;
    settings.hidden = true;
    settings.vsync = false;
    auto window = platform::Window::Open(settings);
    // GLES calls need a current context, so the window is opened first.
    auto gpu = platform::CreateGlesGpu();
    platform::SteppedClock clock;
    engine::Engine engine(clock);
    engine::GpuTextureStore textures(*gpu);
    engine::FontSet fonts;
    engine::TouchInput input;
    platform::MemoryClipboard clipboard;
    engine::UiSystem ui(engine, textures, fonts, input, &clipboard);  // before the renderer: its draw comes first
    engine::Renderer renderer(*gpu);
    renderer.AttachTo(engine);
    renderer.SetInterface(&ui.DrawList());
    // The drawable size can differ from the size asked for, so the window is asked, and layout and
    // renderer get the same answer.
    const glm::ivec2 drawable = window->DrawableSize();
    ui.SetScreenSize(drawable);
    renderer.SetDrawableSize(drawable);
    engine.GetWorld().RegisterScene(
        0, "widgets", [](engine::Scene& scene) { gallery::BuildWidgetGallery(scene.CreateRoot("WidgetCanvas")); });
    // Loaded only now because building the page needs the running UiSystem made above.
    engine.GetWorld().LoadScene(0);
    // Time is stepped by hand, six frames of 1/60 s or 0.1 s in all, so the page's clock does not
    // depend on the machine's speed.
    for (int i = 0; i < 6; ++i) {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame();
        window->SwapBuffers();
    }
    std::vector<std::uint8_t> pixels;
    glm::ivec2 read;
    gpu->ReadPixels(pixels, read);
    const bool saved = platform::SavePng(path.c_str(), read.x, read.y, pixels);
    std::fprintf(stderr, "widget_shots: %s %dx%d, %zu draw runs, %d widgets drawn, %d glyph pages\n",
                 saved ? path.c_str() : "NOT SAVED", read.x, read.y, ui.DrawList().runs.size(), ui.LastStats().drawn,
                 static_cast<int>(ui.Atlas().PageCount()));
    // A saved picture is not enough: a fault counted by the engine fails the shot as well.
    return saved && engine::FaultCount() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: widget_shots OUTDIR [WxH ...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<glm::ivec2> sizes;
    for (int i = 2; i < argc; ++i) {
        int w = 0, h = 0;
        // Both numbers must be read and lie within 16 to 8192: 720x1280 passes, while 720 alone or
        // 8x600 is refused. All sizes are checked before the first is drawn, so a bad one leaves
        // no pictures behind.
        if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
            std::fprintf(stderr, "widget_shots: a size is WxH, not '%s'\n", argv[i]);
            return 2;
        }
        sizes.push_back({w, h});
    }
    if (sizes.empty()) sizes = {{720, 1280}, {1080, 1920}};
    bool ok = true;
    for (glm::ivec2 size : sizes) {
        // The name carries the size asked for, as in widgets_720x1280.png, even if the picture
        // read back has another.
        const std::string path = folder + "/widgets_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        try {
            // Shoot stands to the left of && so that it still runs after an earlier size has
            // failed. Exceptions are caught per size for the same reason.
            ok = Shoot(path, size) && ok;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "widget_shots: %s\n", error.what());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
