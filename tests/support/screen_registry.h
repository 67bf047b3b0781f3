#pragma once
// Every screen the sweep opens: a name, the client it needs and how to reach it from that client's fresh start.
// The gallery's kit pages open on one gallery client; each of the game's screens opens on a fresh game client
// against a fresh local server.

#include <functional>
#include <string>
#include <vector>

namespace support {

class Player;

enum class ScreenClient { Gallery, Game };

struct RegisteredScreen {
    std::string name;
    ScreenClient client = ScreenClient::Gallery;
    // Opens the screen on a started client, by taps or by code.
    std::function<void(Player&)> open;
};

// The screens in the order they were registered.
std::vector<RegisteredScreen>& RegisteredScreens();
void RegisterScreen(std::string name, ScreenClient client, std::function<void(Player&)> open);
// A game screen reached by signing in as `email` (password "varnholt") and tapping `taps` in turn.
void RegisterTappedScreen(std::string name, std::string email, std::vector<std::string> taps);

}  // namespace support
