#pragma once
// What one client run is made of, besides the settings: where it draws, its clocks, its secret store and the
// content it shows. The game, the gallery and the driver fill these differently and start the same ClientHost.

#include <cstdint>
#include <functional>

#include "app/settings/app_settings.h"
#include "engine/render/render_quality.h"

namespace platform {
class Clock;
class SecretStore;
}  // namespace platform

namespace app {

class ClientHost;

enum class WindowMode : std::uint8_t {
    Shown,      // a real window on the desktop
    Hidden,     // a real window that never shows (pictures only)
    Offscreen,  // no display at all: SDL's offscreen driver (the driver's and the tests')
};

struct ClientOptions {
    AppSettings settings;
    WindowMode window = WindowMode::Shown;
    bool vsync = true;
    engine::RenderQuality quality = engine::RenderQuality::High;
    // Nothing is heard (the driver, a test): the sound card is not opened.
    bool muted = false;
    // Draw every frame; the driver draws only when it takes a picture.
    bool drawEveryFrame = true;
    // The frame clock; null: the machine's. It must outlive the host.
    const platform::Clock* clock = nullptr;
    // The credential store; null: the system's one for the data folder. An injected one must outlive the host.
    platform::SecretStore* secrets = nullptr;
    std::uint64_t randomSeed = 1;
    // Registers the scenes and loads the first; called once everything else is up.
    std::function<void(ClientHost&)> content;
};

}  // namespace app
