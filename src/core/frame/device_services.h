#pragma once
// What the game needs of the device beyond the engine: the protected credential store, the device's id,
// quitting, and opening a web or mail address. The client host fills it when it starts; it outlives all game
// code.

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class PushService;
class SecretStore;
}  // namespace platform
namespace engine {
class TouchInput;
}

namespace core {

struct DeviceServices {
    platform::SecretStore* secrets = nullptr;
    std::string deviceId;
    std::function<void()> quit;
    std::function<void(std::string_view address)> openAddress;
    engine::TouchInput* input = nullptr;    // its back key asks before quitting
    platform::PushService* push = nullptr;  // the device's push service; none on a desktop without a token
    std::function<void(int framesPerSecond)> setTargetFrameRate;
    std::function<void(int width, int height, bool fullScreen)> setResolution;
    // Settings of the support mail and the web page.
    std::string supportAddress;
    std::string supportName;
    std::string websiteUrl;
    std::string appVersion;
    bool developerLog = false;  // the log stays on for developers
    // A developer's account for the login screen: the name from their local settings, the password in the
    // system's secret store. Empty and none in a player's game.
    std::string devLoginUser;
    platform::SecretStore* devLoginSecrets = nullptr;

    static DeviceServices& Get();
};

}  // namespace core
