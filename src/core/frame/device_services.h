#pragma once
// What the game needs of the device beyond the engine: the protected credential store, the device's id,
// quitting, and opening a web or mail address. The client host fills it when it starts; it outlives all game
// code.

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class SecretStore;
}

namespace core {

struct DeviceServices {
    platform::SecretStore* secrets = nullptr;
    std::string deviceId;
    std::function<void()> quit;
    std::function<void(std::string_view address)> openAddress;

    static DeviceServices& Get();
};

}  // namespace core
