/*
 * Builds the list of screens that can be opened, pairing each name with the kind of client it
 * needs and a function that drives a Player there. The first call to RegisteredScreens fills the
 * list, the gallery's pages ahead of the game's screens, and later registrations append to the
 * same vector. Registering runs no client: the stored functions do their work only when called
 * with a player.
 */
#include "support/screen_registry.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "kit_gallery.h"
#include "support/player.h"

namespace support {
namespace {

// The kit's pages, each opened on the gallery's kit page by code.
void AddGalleryScreens(std::vector<RegisteredScreen>& screens) {
    const char* names[] = {"kit shop", "kit upgrade", "kit controls", "kit state", "kit map popup"};
    for (int page = 0; page < KitGalleryPageCount(); ++page) {
        // Pages past the five named ones get their index as a name, so page 5 becomes "kit page
        // 5"; the check also keeps the index inside the array.
        const std::string name = page < 5 ? names[page] : "kit page " + std::to_string(page);
        // The page is captured by value because the function outlives the loop. The root is looked
        // up only on opening, in the world of the player passed in.
        screens.push_back({name, ScreenClient::Gallery, [page](Player& player) {
                               engine::Object* root = player.Host().Engine().GetWorld().FindByName("Kit Page");
                               if (root == nullptr) throw DriverError("the kit page is not loaded");
                               ShowKitGalleryPage(*root, page);
                               player.Settle();
                           }});
    }
}

// Plays until a text containing `text` is on screen.
void PlayUntilShown(Player& player, const std::string& text) {
    // Matches any part of a shown text, so a longer caption counts too. It gives up with a
    // DriverError after PlayUntil's default limit.
    player.PlayUntil(
        [&] {
            for (const std::string& shown : player.Texts()) {
                if (shown.find(text) != std::string::npos) return true;
            }
            return false;
        },
        "'" + text + "' to show");
}

// The game's screens as a player reaches them: the login scene's five, then the world's.
void AddGameScreens(std::vector<RegisteredScreen>& screens) {
    // Wraps a step so that it starts only once the login scene shows "Sign In". The step may be
    // empty, as for the sign in screen itself; it is tested first because calling an empty
    // std::function throws.
    auto login = [](std::function<void(Player&)> then) {
        return [then = std::move(then)](Player& player) {
            PlayUntilShown(player, "Sign In");
            if (then) then(player);
        };
    };
    screens.push_back({"sign in", ScreenClient::Game, login({})});
    screens.push_back({"sign up", ScreenClient::Game, login([](Player& player) { player.Tap("Sign Up"); })});
    screens.push_back(
        {"forgot password", ScreenClient::Game, login([](Player& player) { player.Tap("Forgot Password?"); })});
    screens.push_back({"enter code", ScreenClient::Game, login([](Player& player) {
                           player.Tap("Forgot Password?");
                           player.Type("you@example.com", "ally@varnholt.test");
                           player.Tap("Send Code", "Ok");
                       })});
    // Each game screen starts from a fresh client, so this one repeats the whole way through the
    // code screen instead of building on the entry before it.
    screens.push_back({"new password", ScreenClient::Game, login([](Player& player) {
                           player.Tap("Forgot Password?");
                           player.Type("you@example.com", "ally@varnholt.test");
                           player.Tap("Send Code", "Ok");
                           // The first argument picks the field, the second is what gets typed
                           // into it.
                           player.Type("000000", "000000");
                           player.Tap("Submit");
                       })});
    screens.push_back(
        {"gameplay", ScreenClient::Game, [](Player& player) { player.Login("veteran@varnholt.test", "varnholt"); }});
    screens.push_back({"more menu", ScreenClient::Game, [](Player& player) {
                           player.Login("veteran@varnholt.test", "varnholt");
                           // Login returns only when the world has been entered, so the tap lands
                           // in the world and not on the login scene.
                           player.Tap("More");
                       }});
}

}  // namespace

std::vector<RegisteredScreen>& RegisteredScreens() {
    // A function's static is built on first use, so a registration made during another file's
    // static initialisation still finds the list ready, with the built-in screens in front.
    static std::vector<RegisteredScreen> screens = [] {
        std::vector<RegisteredScreen> all;
        AddGalleryScreens(all);
        AddGameScreens(all);
        return all;
    }();
    return screens;
}

void RegisterScreen(std::string name, ScreenClient client, std::function<void(Player&)> open) {
    // Names are not checked for duplicates. The push may move the vector's storage, so no
    // reference to an element may be held across a registration.
    RegisteredScreens().push_back({std::move(name), client, std::move(open)});
}

void RegisterTappedScreen(std::string name, std::string email, std::vector<std::string> taps) {
    RegisterScreen(std::move(name), ScreenClient::Game,
                   [email = std::move(email), taps = std::move(taps)](Player& player) {
                       player.Login(email, "varnholt");
                       for (const std::string& target : taps) player.Tap(target);
                   });
}

}  // namespace support
