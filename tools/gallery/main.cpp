// The developer gallery: the model parts as a small lit village, the castle city, and every widget of the engine and
// the screen kit on pages over it. Not part of the shipped game.
//   varnholt_gallery [--page village|city|widgets|kit|...|portrait|army|barracks|troops|map] [--shot FILE] [--size WxH]
//   [--quality low|medium|high]
//                    [--frames N] [--report]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/client/client_host.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_system.h"
#include "gallery_pages.h"
#include "orbit_control.h"
#include "platform/gpu/gpu.h"
#include "platform/window/window.h"
#include "ui/effects/portrait_studio.h"
#include "widget_report.h"

namespace {

// Takes a width, one x or X and a height, both from 16 to 8192 inclusive: "720x1280" gives {720,
// 1280}, while "720 x 1280" fails because the single character read is the space. On failure size
// is left untouched, so the caller must not read it.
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

// Whether a page of widgets lies over the village (the orbit turns the village alone).
bool PageShown(const engine::World& world) {
    // Asks for the root of every page and not just the one named by --page, because the bar can
    // switch scenes during the run. Pages without a canvas have an empty root name and are passed
    // over, so in the city or the village alone the answer is false.
    for (int i = 0; i < gallery::kGalleryPageCount; ++i) {
        const std::string_view root = gallery::GalleryPageRootName(static_cast<gallery::GalleryPage>(i));
        if (!root.empty() && world.FindByName(root) != nullptr) return true;
    }
    return false;
}

// Whether a building picture of the page is still to be drawn.
bool PortraitsWaiting(const engine::World& world) {
    // A page without a studio object, or one without the component, has nothing to wait for and
    // counts as finished.
    const engine::Object* studio = world.FindByName("Portrait Studio");
    const auto* found = studio != nullptr ? studio->GetComponent<ui::PortraitStudio>() : nullptr;
    return found != nullptr && found->Waiting() > 0;
}

}  // namespace

// The exit code is 2 for a bad size, quality or page, and 1 when the host can't be made, the shot
// isn't saved or the engine has counted a fault. CLI11 supplies its own code for options it can't
// parse.
int main(int argc, char** argv) {
    CLI::App cli{"Varnholt gallery: the model parts and the screen kit, for developers"};
    std::string shot, sizeText = "720x1280", qualityText = "high", pageText = "village", serverUrl, dataFolder;
    int frames = 0;
    bool report = false;
    cli.add_option("--shot", shot, "render one frame to this PNG file and exit");
    cli.add_option("--size", sizeText, "window size, WxH")->capture_default_str();
    cli.add_option("--quality", qualityText, "low, medium or high")->capture_default_str();
    cli.add_option("--page", pageText,
                   "village, city, widgets, kit, scroll, text, effects, sound, input, messages, timers, portrait, "
                   "army, barracks or troops")
        ->capture_default_str();
    cli.add_option("--frames", frames, "exit after this many frames, printing the frame statistics");
    cli.add_flag("--report", report, "print widget events and layout sizes as JSON lines on stdout");
    // ./play hands these to whatever client it opens; the gallery has no use for a server.
    cli.add_option("--server", serverUrl, "ignored: the gallery talks to no server");
    cli.add_option("--data", dataFolder, "the folder for local state");
    // This macro returns from main by itself on a parse error and after --help, so the checks
    // below see only parsed options, and no window has been opened yet.
    CLI11_PARSE(cli, argc, argv);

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
    const auto page = gallery::ParseGalleryPage(pageText);
    if (!page) {
        std::fprintf(stderr,
                     "gallery: --page is village, city, widgets, kit, scroll, text, effects, sound, input, messages, "
                     "timers, portrait, army, barracks, troops or map, not '%s'\n",
                     pageText.c_str());
        return 2;
    }

    app::ClientOptions options;
    options.settings.windowWidth = size.x;
    options.settings.windowHeight = size.y;
    options.settings.dataFolder = dataFolder.empty() ? "/tmp/varnholt-gallery" : dataFolder;
    options.window = shot.empty() ? app::WindowMode::Shown : app::WindowMode::Hidden;
    // With vsync on, the measured times would include the wait for the display, so it is off when
    // frames are counted or a shot is taken.
    options.vsync = shot.empty() && frames == 0;
    options.quality = *quality;
    options.muted = true;
    // Captures main's locals by reference. They are declared before the host and so outlive it.
    options.content = [&](app::ClientHost& host) {
        // A shot is taken without the page bar, and BuildPage then also leaves the page at full
        // scale.
        gallery::RegisterGalleryPages(host.Engine(), host.Renderer(), shot.empty());
        host.Engine().GetWorld().LoadScene(static_cast<int>(*page));
    };
    std::unique_ptr<app::ClientHost> host;
    try {
        host = std::make_unique<app::ClientHost>(std::move(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "gallery: drawing on the %s video driver%s\n", host->Window().VideoDriver().c_str(),
                 host->Window().Offscreen() ? " (no window on screen)" : "");

    engine::World& world = host->Engine().GetWorld();
    gallery::OrbitControl orbit({0.0f, 0.0f, 0.5f}, 42.0f, 180.0f,
                                *page == gallery::GalleryPage::City ? 180.0f : 124.0f);
    engine::Object* reported = nullptr;
    double slowest = 0.0, total = 0.0;
    int drawn = 0;
    // The back key goes through the host's own quit event, so the loop ends in the usual way and
    // the closing statistics are still printed.
    host->Input().onBack.Add([&] { host->Inject({.kind = platform::InputKind::Quit}); });
    bool orbitMoved = false;
    host->SetEventObserver([&](const platform::InputEvent& event) {
        // The orbit turns the village only where no widget lies under the finger.
        if (event.kind == platform::InputKind::PointerDown && host->Ui().IsPointerOverUi({event.x, event.y})) return;
        orbit.Handle(event);
        // A resize alone doesn't count as moving the orbit, so the camera keeps the place its
        // scene gave it until some other event arrives. Once set, the flag stays set for the rest
        // of the run.
        orbitMoved = orbitMoved || event.kind != platform::InputKind::Resized;
    });
    while (!host->QuitRequested()) {
        const auto started = std::chrono::steady_clock::now();
        if (!host->RunFrame()) break;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // The camera is looked up by name again every frame, since a tap on the bar loads another
        // scene and a kept pointer could go stale. The first name found wins, and a scene with
        // none of them is left alone. As this runs after RunFrame, the new view shows in the next
        // frame.
        if (orbitMoved && !PageShown(world)) {
            engine::Object* camera = world.FindByName("Village Camera");
            if (camera == nullptr) camera = world.FindByName("Castle Camera");
            if (camera == nullptr) camera = world.FindByName("Army Camera");
            if (camera != nullptr) orbit.Apply(*camera);
        }
        if (report) {
            engine::Object* root = world.FindByName(gallery::GalleryPageRootName(*page));
            // The last root is remembered so that its events are hooked up once and not every
            // frame. The pointer is only compared: a page loaded again under a new root object is
            // reported anew, with another ready line.
            if (root != nullptr && root != reported) {
                reported = root;
                gallery::ReportWidgetEvents(*root);
                const glm::ivec2 screen = host->ScreenSize();
                // Doubled braces are fmt's way to print a single one; a screen of 720 by 1280
                // gives {"event":"ready","width":720,"height":1280}.
                gallery::ReportLine(
                    fmt::format("{{\"event\":\"ready\",\"width\":{},\"height\":{}}}", screen.x, screen.y));
            }
        }
        ++drawn;
        // The first two frames are drawn but left out of both the sum and the maximum.
        if (drawn > 2) {
            slowest = std::max(slowest, ms);
            total += ms;
        }
        // A shot waits (a little) for the building pictures, which are drawn one a frame.
        if (!shot.empty() && drawn >= 3 && (drawn >= 60 || !PortraitsWaiting(world))) {
            // Reached at the third frame at the earliest and, if pictures are still waiting, at
            // the sixtieth at the latest, so a picture that never finishes can't hold up the run.
            const bool saved = host->SaveScreenshot(shot);
            const engine::RenderStats stats = host->Renderer().Stats();
            std::fprintf(stderr, "gallery: %s, %dx%d, %d draw calls (%d for shadows), %lld triangles\n",
                         saved ? shot.c_str() : "not saved", host->ScreenSize().x, host->ScreenSize().y,
                         stats.drawCalls, stats.shadowDrawCalls, static_cast<long long>(stats.triangles));
            return saved && engine::FaultCount() == 0 ? 0 : 1;
        }
        if (frames > 0 && drawn >= frames) break;
    }
    // The sum lacks two frames, hence the divisor: after 10 frames it holds the times of frames 3
    // to 10, eight of them. Runs of three frames or fewer print nothing, which also keeps the
    // divisor above zero.
    if (drawn > 3) {
        const engine::RenderStats stats = host->Renderer().Stats();
        std::fprintf(stderr, "gallery: %d frames, %.1f ms a frame on average, slowest %.1f ms, %d draw calls\n", drawn,
                     total / (drawn - 2), slowest, stats.drawCalls);
    }
    return engine::FaultCount() == 0 ? 0 : 1;
}
