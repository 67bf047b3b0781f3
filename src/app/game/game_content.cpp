#include "app/game/game_content.h"

#include <memory>
#include <string>

#include "app/client/client_host.h"
#include "app/game/persistent_object.h"
#include "app/scenes/gameplay_scene.h"
#include "app/scenes/hud_openers.h"
#include "app/scenes/loading_scene.h"
#include "app/scenes/login_scene.h"
#include "app/startup/event_table.h"
#include "app/startup/startup_table.h"
#include "app/startup/static_tables.h"
#include "art/vista/village.h"
#include "core/data/json_saver.h"
#include "core/frame/device_services.h"
#include "core/frame/string_constants.h"
#include "core/push/remote_push_notification_extension.h"
#include "core/requests/dashboard_manager.h"
#include "core/settings/class_references_data.h"
#include "core/socket/socket_const.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "platform/secrets/secret_store.h"
#include "platform/system/address_opener.h"
#include "platform/system/device_id.h"
#include "platform/system/motion_sensor.h"
#include "platform/system/push_service.h"
#include "ui/effects/tilter.h"
#include "ui/navigation/ui_manager.h"
#include "ui/popups/message_hooks.h"

namespace app {
namespace {

constexpr const char* kGameVersion = "1.0.0";

// The developer's login password lives in the system's secret store beside the data folder, never in the settings
// file: one still written there is moved into the store, with a word to take it out of the file. Opened only for
// a developer's name; a player's game has none.
platform::SecretStore* DeveloperSecrets(ClientHost& host) {
    static std::unique_ptr<platform::SecretStore> store;
    const AppSettings& settings = host.Options().settings;
    store.reset();
    if (settings.devLoginUser.empty()) return nullptr;
    store = platform::OpenSecretStore(host.DataFolder(), platform::SecretUse::DeveloperLogin);
    if (!settings.devLoginPassword.empty()) {
        store->Store(settings.devLoginPassword);
        engine::LogWarning(
            "settings: the developer's password is kept in the system's secret store now; take "
            "dev_login_password out of the settings file");
    }
    return store.get();
}

// The addresses and the device's services, from the settings and the host.
void ApplySettings(ClientHost& host) {
    const AppSettings& settings = host.Options().settings;
    StringConstants::PRODUCTION_BASE_URL = settings.serverUrl;
    StringConstants::PRODUCTION_STAT_URL = settings.StaticUrl();
    StringConstants::PRODUCTION_SOCKET_URL = settings.SocketUrl();
    StringConstants::PRODUCTION_IAP_PACK_IMAGE_URL = settings.serverUrl + "vh_live/vh_images/packageimages/";
    StringConstants::OSRIC_VANTAMO_ID = settings.specialCastleAccount;
    SocketConst::SOCKET_URL = settings.SocketUrl();
    SocketConst::ENGINE_IO_REVISION = settings.engineIoRevision;
    core::JSONSaver::SetPersistentDataPath(host.DataFolder());

    core::DeviceServices& device = core::DeviceServices::Get();
    device.secrets = &host.Secrets();
    device.deviceId = platform::LoadOrCreateDeviceId(host.DataFolder());
    device.quit = [&host] { host.RequestQuit(); };
    device.openAddress = [](std::string_view address) { platform::SystemAddressOpener().Open(address); };
    device.input = &host.Input();
    device.supportAddress = settings.supportAddress;
    device.supportName = settings.supportName;
    device.websiteUrl = settings.websiteUrl;
    device.appVersion = kGameVersion;
    device.developerLog = settings.debugLog;
    device.devLoginUser = settings.devLoginUser;
    device.devLoginSecrets = DeveloperSecrets(host);
    if (settings.debugLog) engine::SetDebugLogEnabled(true);

    core::DashboardManager::instance().apiTimeOutDuration = static_cast<float>(settings.requestTimeoutSeconds);
}

// The device's push registration, kept for the whole run. A desktop's push service is the settings' device token;
// the token goes into the signed-in state, which the login sends as "push_token".
void BuildPushRegistration(ClientHost& host) {
    static std::unique_ptr<platform::DesktopPushService> service;
    service = std::make_unique<platform::DesktopPushService>(host.Options().settings.pushToken);
    core::DeviceServices::Get().push = service.get();
    engine::Object& root = host.Engine().GetWorld().KeptScene().CreateRoot("PushNotifications");
    auto& push = root.AddComponent<core::RemotePushNotificationExtension>();
    push.mSelectedNotificationType = core::NotificationType::REMOTE;
    push.onTokenRecieved = [](const std::string& token) { core::DashboardManager::instance().token = token; };
}

// The tuning assets packed with the game: how pinches zoom and lists scroll.
void RegisterTuningAssets() {
    core::ClassReferencesData::PackedAssets()["GameVariableData"] = [] {
        core::GameVariableData data;
        data.globalConstants = {9.0f / 16.0f, 401.0f};
        data.touchValues.pinchToZoomValues = {0.0028f, 1.0f, 3.0f};
        data.scrollValues = {0.135f, 1.0f};
        return std::any(data);
    };
}

// The toolkit's reach into the device.
void FillToolkitHooks() {
    ui::Tilter::AccelerationSource() = [] { return platform::DesktopMotionSensor().Read(); };
    ui::MessageHooks::stopAllServerCoroutines = [] {
        if (core::DashboardManager* pipeline = core::DashboardManager::existing()) pipeline->StopAllServerCoroutines();
    };
    ui::MessageHooks::quitApplication = [] {
        if (core::DeviceServices::Get().quit) core::DeviceServices::Get().quit();
    };
}

}  // namespace

void StartGame(ClientHost& host) {
    engine::Engine& engine = host.Engine();
    engine::World& world = engine.GetWorld();
    host.Renderer().Light() = art::VillageLight();
    RegisterStaticTables();
    RegisterStartupTable();
    RegisterEventTable();
    FillToolkitHooks();
    world.RegisterScene(0, "LoadingScene", BuildLoadingScene);
    world.RegisterScene(1, "AuthenticationScene", BuildLoginScene);
    world.RegisterScene(2, "GameplayScene", BuildGameplayScene);
    ApplySettings(host);
    RegisterTuningAssets();
    BuildPersistentObject(host);
    BuildPushRegistration(host);
    world.LoadScene(0);
}

}  // namespace app
