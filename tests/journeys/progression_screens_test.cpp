// The progression screens in the screen sweep, each reached by taps from a fresh start.
#include <chrono>

#include "support/player.h"
#include "support/screen_registry.h"

namespace {

using support::Player;
using support::ScreenClient;

// Registers the progression screens for the sweep while the binary loads. Most are an account and
// the captions to tap in order; the gift rewards need a lambda, because time has to pass between
// the login and the taps.
const bool registered = [] {
    const std::string veteran = "veteran@varnholt.test";
    support::RegisterTappedScreen("items", veteran, {"Items", "SpeedUp"});
    support::RegisterTappedScreen("shop", veteran, {"Items", "Shop"});
    support::RegisterTappedScreen("alliance shop", veteran, {"Items", "Alliance"});
    support::RegisterTappedScreen("quantity slider", veteran, {"Items", "Shop", "Buy Sack of Grain"});
    support::RegisterTappedScreen("vip levels", veteran, {"VIP", "VIP Level 5"});
    support::RegisterTappedScreen("vip points", veteran, {"VIP", "Points"});
    support::RegisterTappedScreen("vip validity", veteran, {"VIP", "Validity"});
    support::RegisterTappedScreen("gift", veteran, {"Gift"});
    support::RegisterScreen("gift rewards", ScreenClient::Game, [](Player& player) {
        player.Login("new@varnholt.test", "varnholt");
        // The new account's gift has to become ready before Claim can be tapped, so the clock
        // moves on first.
        player.Advance(std::chrono::seconds(185));
        player.Tap("Gift", "Claim");
    });
    return true;
}();

}  // namespace
