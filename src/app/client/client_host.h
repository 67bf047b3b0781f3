#pragma once
// One run of the client, composed the same way for the game, the gallery and the driver: the Engine on its
// clock, the window and GPU, the renderer, textures, fonts, touches, the widget pass, the network, audio, the
// data folder, the preferences and the secret store. The content callback then registers the scenes.
//
// The engine layer keeps one running Engine (and one UiSystem, NetHub and AudioSystem beside it), so only one
// host lives at a time in a process; a restart destroys the host and makes a new one. Destruction undoes the
// start in reverse: content and widgets first, the engine after everything that hooks into it, the window last.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/client/client_options.h"
#include "platform/image/image.h"
#include "platform/window/input_event.h"

namespace platform {
class Clock;
class Gpu;
class Preferences;
class SecretStore;
class Window;
class Clipboard;
}  // namespace platform

namespace engine {
class AudioSystem;
class Engine;
class FontSet;
class GpuTextureStore;
class NetHub;
class Renderer;
class TouchInput;
class UiSystem;
enum class ScreenOrientation : std::uint8_t;
}  // namespace engine

namespace app {

class ClientHost {
public:
    // Throws std::runtime_error when the window, the GPU or the data folder can't be had.
    explicit ClientHost(ClientOptions options);
    ~ClientHost();
    ClientHost(const ClientHost&) = delete;
    ClientHost& operator=(const ClientHost&) = delete;

    // One frame: the window's events into input, the engine's frame, the swap when it drew. False once the
    // window was asked to close.
    bool RunFrame();
    bool QuitRequested() const { return quit_; }
    // The game asks to end (a "Quit" button): RunFrame returns false from the next frame on.
    void RequestQuit() { quit_ = true; }

    // Sees every window event before the engine does (the gallery's camera control reads them raw).
    void SetEventObserver(std::function<void(const platform::InputEvent&)> observer) {
        observer_ = std::move(observer);
    }
    // Queues input as if the window had delivered it (pixels of the drawable, y down).
    void Inject(platform::InputEvent event);
    // Draws one frame now (without moving the clock further than the caller did) and reads it back.
    bool Screenshot(platform::Image& picture);
    bool SaveScreenshot(const std::filesystem::path& file);
    // Gives the window (and the interface) a new size, as a player resizing it would.
    void Resize(glm::ivec2 size);
    glm::ivec2 ScreenSize() const;

    const ClientOptions& Options() const { return options_; }
    engine::Engine& Engine() { return *engine_; }
    engine::UiSystem& Ui() { return *ui_; }
    engine::Renderer& Renderer() { return *renderer_; }
    engine::TouchInput& Input() { return *input_; }
    engine::NetHub& Net() { return *net_; }
    engine::AudioSystem& Audio() { return *audio_; }
    platform::Window& Window() { return *window_; }
    platform::Gpu& Gpu() { return *gpu_; }
    platform::Preferences& Preferences() { return *preferences_; }
    platform::SecretStore& Secrets() { return *secrets_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

private:
    void OpenWindow();
    void ApplySize(glm::ivec2 size);
    void TurnWindow(engine::ScreenOrientation orientation);

    ClientOptions options_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<platform::Clock> ownClock_;
    std::unique_ptr<platform::SecretStore> ownSecrets_;
    platform::SecretStore* secrets_ = nullptr;
    std::unique_ptr<platform::Preferences> preferences_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::Clipboard> clipboard_;
    std::unique_ptr<platform::Gpu> gpu_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::GpuTextureStore> textures_;
    std::unique_ptr<engine::FontSet> fonts_;
    std::unique_ptr<engine::TouchInput> input_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::NetHub> net_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::vector<platform::InputEvent> events_;
    std::function<void(const platform::InputEvent&)> observer_;
    glm::ivec2 size_{0};
    bool quit_ = false;
    std::uint64_t orientationListener_ = 0;
};

}  // namespace app
