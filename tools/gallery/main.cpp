// The developer gallery: the model parts as a small lit village, and (to come) every widget of the screen kit.
// Not part of the shipped game.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "orbit_control.h"
#include "platform/gpu/gpu.h"
#include "platform/system/clock.h"
#include "platform/window/window.h"
#include "village.h"

namespace {

enum class Page { Village, Widgets };

bool ParseSize(const std::string& text, glm::ivec2& size) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
        w > 8192 || h > 8192) {
        return false;
    }
    size = {w, h};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Varnholt gallery: the model parts and the screen kit, for developers"};
    std::string shot, sizeText = "720x1280", qualityText = "high", pageText = "village";
    int frames = 0;
    app.add_option("--shot", shot, "render one frame to this PNG file and exit");
    app.add_option("--size", sizeText, "window size, WxH")->capture_default_str();
    app.add_option("--quality", qualityText, "low, medium or high")->capture_default_str();
    app.add_option("--page", pageText, "village or widgets")->capture_default_str();
    app.add_option("--frames", frames, "exit after this many frames, printing the frame statistics");
    CLI11_PARSE(app, argc, argv);

    glm::ivec2 size;
    if (!ParseSize(sizeText, size)) {
        std::fprintf(stderr, "gallery: --size wants WxH, such as 720x1280, not '%s'\n", sizeText.c_str());
        return 2;
    }
    const auto quality = engine::ParseQuality(qualityText);
    if (!quality) {
        std::fprintf(stderr, "gallery: --quality is low, medium or high, not '%s'\n", qualityText.c_str());
        return 2;
    }
    Page page = Page::Village;
    if (pageText == "widgets") {
        page = Page::Widgets;
    } else if (pageText != "village") {
        std::fprintf(stderr, "gallery: --page is village or widgets, not '%s'\n", pageText.c_str());
        return 2;
    }
    // THE WIDGET PAGE: BuildWidgetGallery(canvasRoot) from widget_gallery.h goes here, on a canvas over the
    // village, once the screen kit brings it.
    if (page == Page::Widgets) {
        std::fprintf(stderr, "gallery: the widget page is not built yet\n");
        return 2;
    }

    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Gpu> gpu;
    try {
        platform::WindowSettings settings;
        settings.title = "Varnholt gallery";
        settings.size = size;
        settings.hidden = !shot.empty();
        settings.vsync = shot.empty() && frames == 0;
        window = platform::Window::Open(settings);
        gpu = platform::CreateGlesGpu();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "gallery: drawing on the %s video driver%s\n", window->VideoDriver().c_str(),
                 window->Offscreen() ? " (no window on screen)" : "");

    platform::SystemClock clock;
    engine::Engine engine(clock);
    engine::Renderer renderer(*gpu);
    renderer.SetQuality(*quality);
    renderer.Light() = gallery::VillageLight();
    renderer.AttachTo(engine);
    engine.GetWorld().RegisterScene(0, "village", gallery::BuildVillage);
    const auto load = engine.GetWorld().LoadScene(0);

    gallery::OrbitControl orbit({0.0f, 0.0f, 0.5f}, 42.0f, 180.0f, 124.0f);
    std::vector<platform::InputEvent> events;
    bool running = true, orbitMoved = false;
    double slowest = 0.0, total = 0.0;
    int drawn = 0;
    while (running) {
        window->PollEvents(events);
        for (const platform::InputEvent& event : events) {
            if (event.kind == platform::InputKind::Quit ||
                (event.kind == platform::InputKind::KeyDown && event.key == platform::Key::Back)) {
                running = false;
            }
            orbit.Handle(event);
            orbitMoved = orbitMoved || event.kind != platform::InputKind::Resized;
        }
        if (orbitMoved) {
            if (engine::Object* camera = engine.GetWorld().FindByName("Village Camera")) orbit.Apply(*camera);
        }
        renderer.SetDrawableSize(window->DrawableSize());
        const auto started = std::chrono::steady_clock::now();
        engine.RunFrame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        window->SwapBuffers();
        if (!load->IsDone()) continue;
        ++drawn;
        if (drawn > 1) {
            slowest = std::max(slowest, ms);
            total += ms;
        }
        if (!shot.empty() && drawn >= 2) {
            std::vector<std::uint8_t> pixels;
            glm::ivec2 pixelSize;
            gpu->ReadPixels(pixels, pixelSize);
            const bool saved = platform::SavePng(shot.c_str(), pixelSize.x, pixelSize.y, pixels);
            const engine::RenderStats stats = renderer.Stats();
            std::fprintf(stderr, "gallery: %s, %dx%d, %d draw calls (%d for shadows), %lld triangles\n",
                         saved ? shot.c_str() : "not saved", pixelSize.x, pixelSize.y, stats.drawCalls,
                         stats.shadowDrawCalls, static_cast<long long>(stats.triangles));
            return saved ? 0 : 1;
        }
        if (frames > 0 && drawn >= frames) running = false;
    }
    if (drawn > 1) {
        const engine::RenderStats stats = renderer.Stats();
        std::fprintf(stderr, "gallery: %d frames, %.1f ms a frame on average, slowest %.1f ms, %d draw calls\n", drawn,
                     total / (drawn - 1), slowest, stats.drawCalls);
    }
    return engine::FaultCount() == 0 ? 0 : 1;
}
