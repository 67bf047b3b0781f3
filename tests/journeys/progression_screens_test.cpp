// The progression screens in the screen sweep, each reached by taps from a fresh start.
#include <chrono>

#include "support/player.h"
#include "support/screen_registry.h"

namespace {

using support::Player;
using support::ScreenClient;

void Veteran(Player& player) { player.Login("veteran@varnholt.test", "varnholt"); }

const bool registered = [] {
    support::RegisterScreen("items", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("Items", "SpeedUp");
    });
    support::RegisterScreen("shop", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("Items", "Shop");
    });
    support::RegisterScreen("alliance shop", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("Items", "Alliance");
    });
    support::RegisterScreen("quantity slider", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("Items", "Shop", "Buy Sack of Grain");
    });
    support::RegisterScreen("vip levels", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("VIP", "VIP Level 5");
    });
    support::RegisterScreen("vip points", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("VIP", "Points");
    });
    support::RegisterScreen("vip validity", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("VIP", "Validity");
    });
    support::RegisterScreen("gift", ScreenClient::Game, [](Player& player) {
        Veteran(player);
        player.Tap("Gift");
    });
    support::RegisterScreen("gift rewards", ScreenClient::Game, [](Player& player) {
        player.Login("new@varnholt.test", "varnholt");
        player.Advance(std::chrono::seconds(185));
        player.Tap("Gift", "Claim");
    });
    return true;
}();

}  // namespace
