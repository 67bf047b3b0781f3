/*
 * Sets up the client in one object, from the data folder and window through engine, interface,
 * network and sound to the caller's content, and then runs it a frame at a time. RunFrame hands
 * window events to the observer and the input, runs the engine and shows the picture. A size
 * change made by code travels as a Resized event too and ends in ApplySize. The parts refer to
 * each other, so both the building and the taking down keep a fixed order.
 */
#include "app/client/client_host.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "app/client/window_clipboard.h"
#include "art/icons/icons.h"
#include "art/skins/skins.h"
#include "engine/audio/audio_system.h"
#include "engine/base/asset_paths.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/net/net_hub.h"
#include "engine/render/gpu_texture_store.h"
#include "engine/render/renderer.h"
#include "engine/text/font_set.h"
#include "engine/widgets/screen_orientation.h"
#include "engine/widgets/ui_system.h"
#include "platform/audio/audio_output.h"
#include "platform/gpu/gpu.h"
#include "platform/image/image_codec.h"
#include "platform/secrets/secret_store.h"
#include "platform/storage/preferences.h"
#include "platform/system/clock.h"
#include "platform/system/data_folder.h"
#include "platform/window/window.h"

namespace app {
namespace {

// The assets folder that holds the icon atlas: a build tree also has a tools/assets build folder with fonts only,
// which the general search may meet first from a program in tools/.
void FindFullAssets() {
    std::error_code error;
    if (std::filesystem::is_directory(engine::AssetPaths::Root() / "icons", error)) return;
    // Tries each folder upward from the program: for /a/build/tools/app these are /a/build/tools,
    // /a/build and /a, each with assets/icons under it. An unreadable link gives an empty path, so
    // the loop doesn't run and the root stays as it was.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets" / "icons", error)) {
            engine::AssetPaths::SetRoot(folder / "assets");
            return;
        }
    }
}

}  // namespace

ClientHost::ClientHost(ClientOptions options) : options_(std::move(options)) {
    // Read from options_, since the parameter has been moved from. options_ also owns the text
    // that dataSetting points into.
    const AppSettings& settings = options_.settings;
    engine::SetDebugLogEnabled(settings.debugLog);
    if (std::getenv("VARNHOLT_ASSETS") == nullptr) FindFullAssets();

    const std::optional<std::string_view> dataSetting =
        settings.dataFolder.empty() ? std::nullopt : std::optional<std::string_view>(settings.dataFolder);
    platform::DataFolder data = platform::ResolveDataFolder(dataSetting);
    if (data.folder.empty()) throw std::runtime_error("no data folder: " + data.error);
    dataFolder_ = data.folder;
    std::error_code error;
    std::filesystem::create_directories(dataFolder_, error);
    if (error)
        throw std::runtime_error("the data folder " + dataFolder_.string() + " can't be made: " + error.message());

    // secrets_ points to the store in use. ownSecrets_ is filled only when the caller gave none; a
    // given store stays the caller's.
    if (options_.secrets == nullptr) {
        ownSecrets_ = platform::OpenSecretStore(dataFolder_);
        secrets_ = ownSecrets_.get();
    } else {
        secrets_ = options_.secrets;
    }
    preferences_ = std::make_unique<platform::Preferences>(dataFolder_ / platform::Preferences::kFileName);

    OpenWindow();
    if (options_.clock == nullptr) ownClock_ = std::make_unique<platform::SystemClock>();
    const platform::Clock& clock = options_.clock != nullptr ? *options_.clock : *ownClock_;
    engine_ = std::make_unique<engine::Engine>(clock, options_.randomSeed);
    engine_->SetDrawing(options_.drawEveryFrame);

    textures_ = std::make_unique<engine::GpuTextureStore>(*gpu_);
    art::Icons::Shared().Load(*textures_);
    art::Skins::Shared().Build(*textures_);
    fonts_ = std::make_unique<engine::FontSet>();
    input_ = std::make_unique<engine::TouchInput>();
    // The widget pass hooks in before the renderer, so the draw list is filled before it is drawn.
    ui_ = std::make_unique<engine::UiSystem>(*engine_, *textures_, *fonts_, *input_, clipboard_.get());
    renderer_ = std::make_unique<engine::Renderer>(*gpu_);
    renderer_->SetQuality(options_.quality);
    renderer_->AttachTo(*engine_);
    renderer_->SetInterface(&ui_->DrawList());
    // Needs both ui_ and renderer_, so the first size is set only here; later ones come through
    // RunFrame.
    ApplySize(window_->DrawableSize());
    // A screen that asks for landscape turns the window; the canvases follow its new shape.
    engine::ScreenOrientationControl::Reset();
    orientationListener_ = engine::ScreenOrientationControl::Changed().Add(
        [this](engine::ScreenOrientation orientation) { TurnWindow(orientation); });

    net_ = std::make_unique<engine::NetHub>(*engine_, platform::TlsSettings{settings.extraCaFile});
    // A muted run never opens the sound card; the output then only plays clips silently for their length.
    if (options_.muted) setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_ = std::make_unique<engine::AudioSystem>(*engine_, platform::OpenAudioOutput(),
                                                   engine::AssetPaths::Root() / "audio");

    // Runs last, when the systems above exist for the content to use.
    if (options_.content) options_.content(*this);
}

ClientHost::~ClientHost() {
    // Removed before Reset, so a change announced by it can't call TurnWindow on a host that is
    // being taken down.
    engine::ScreenOrientationControl::Changed().Remove(orientationListener_);
    engine::ScreenOrientationControl::Reset();
    // The scenes go with the engine; the systems that hook into it and hold its objects go first.
    audio_.reset();
    net_.reset();
    renderer_.reset();
    // Built on the engine, textures, fonts, input and clipboard, so it goes before all five.
    ui_.reset();
    engine_.reset();
    input_.reset();
    fonts_.reset();
    textures_.reset();
    gpu_.reset();
    clipboard_.reset();
    window_.reset();
    // Saved after the systems have gone, so values set while they shut down are kept as well.
    if (preferences_) preferences_->Save();
    preferences_.reset();
}

void ClientHost::OpenWindow() {
    // SDL reads this variable when it starts its video, so it must be set before the window is
    // opened.
    if (options_.window == WindowMode::Offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::WindowSettings window;
    window.title = "Varnholt";
    window.size = {options_.settings.windowWidth, options_.settings.windowHeight};
    window.hidden = options_.window != WindowMode::Shown;
    window.vsync = options_.vsync;
    window_ = platform::Window::Open(window);
    clipboard_ = std::make_unique<WindowClipboard>(*window_);
    gpu_ = platform::CreateGlesGpu();
}

void ClientHost::ApplySize(glm::ivec2 size) {
    size_ = size;
    ui_->SetScreenSize(size);
    renderer_->SetDrawableSize(size);
}

glm::ivec2 ClientHost::ScreenSize() const { return size_; }

void ClientHost::Inject(platform::InputEvent event) { window_->Inject(std::move(event)); }

// The event carries the drawable size, read back after the change, as it may differ from the size
// asked for. ApplySize isn't called here but when RunFrame handles the event.
void ClientHost::Resize(glm::ivec2 size) {
    window_->SetSize(size);
    platform::InputEvent resized;
    resized.kind = platform::InputKind::Resized;
    const glm::ivec2 drawable = window_->DrawableSize();
    resized.x = static_cast<float>(drawable.x);
    resized.y = static_cast<float>(drawable.y);
    window_->Inject(resized);
}

void ClientHost::TurnWindow(engine::ScreenOrientation orientation) {
    const glm::ivec2 size = window_->DrawableSize();
    const bool wide = size.x > size.y;
    // A window of 1080 by 1920 asked for landscape becomes 1920 by 1080; one that already has the
    // asked shape is left alone.
    if (engine::ScreenOrientationControl::IsLandscape(orientation) != wide) Resize({size.y, size.x});
}

bool ClientHost::RunFrame() {
    window_->PollEvents(events_);
    for (platform::InputEvent& event : events_) {
        // Quitting doesn't cut the frame short: the other events and the engine still run, and the
        // false result tells the caller to stop.
        if (event.kind == platform::InputKind::Quit) quit_ = true;
        if (observer_) observer_(event);
        if (event.kind == platform::InputKind::Resized)
            ApplySize({static_cast<int>(event.x), static_cast<int>(event.y)});
        input_->Inject(std::move(event));
    }
    engine_->RunFrame();
    if (engine_->Drawing()) window_->SwapBuffers();
    return !quit_;
}

// Runs a real frame with drawing forced on, so waiting input is handled and the engine moves on by
// a frame. The former drawing state is put back, and a quit seen here still shows in the next
// RunFrame's result.
bool ClientHost::Screenshot(platform::Image& picture) {
    const bool drawing = engine_->Drawing();
    engine_->SetDrawing(true);
    RunFrame();
    glm::ivec2 size{0};
    gpu_->ReadPixels(picture.rgba, size);
    picture.width = size.x;
    picture.height = size.y;
    engine_->SetDrawing(drawing);
    return !picture.Empty();
}

bool ClientHost::SaveScreenshot(const std::filesystem::path& file) {
    platform::Image picture;
    if (!Screenshot(picture)) return false;
    std::string error;
    if (!platform::WritePngFile(picture, file, &error)) {
        engine::LogError("the picture {} was not written: {}", file.string(), error);
        return false;
    }
    return true;
}

}  // namespace app
