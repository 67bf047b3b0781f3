#pragma once
// Every screen the sweep opens: a name and how to reach it from a started client. The game registers its
// screens here as they come; until then the gallery's kit pages stand in.

#include <functional>
#include <string>
#include <vector>

namespace support {

class Player;

struct RegisteredScreen {
    std::string name;
    // Opens the screen on a fresh client (made with `content`), by taps or by code.
    std::function<void(Player&)> open;
};

// The screens in the order they were registered.
std::vector<RegisteredScreen>& RegisteredScreens();
void RegisterScreen(std::string name, std::function<void(Player&)> open);

}  // namespace support
