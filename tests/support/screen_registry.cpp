#include "support/screen_registry.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "kit_gallery.h"
#include "support/player.h"

namespace support {
namespace {

// The kit's pages stand in for the game's screens: each opened on the gallery's kit page by code.
std::vector<RegisteredScreen> GalleryScreens() {
    std::vector<RegisteredScreen> screens;
    const char* names[] = {"kit shop", "kit upgrade", "kit controls", "kit state", "kit map popup"};
    for (int page = 0; page < KitGalleryPageCount(); ++page) {
        const std::string name = page < 5 ? names[page] : "kit page " + std::to_string(page);
        screens.push_back({name, [page](Player& player) {
                               engine::Object* root = player.Host().Engine().GetWorld().FindByName("Kit Page");
                               if (root == nullptr) throw DriverError("the kit page is not loaded");
                               ShowKitGalleryPage(*root, page);
                               player.Settle();
                           }});
    }
    return screens;
}

}  // namespace

std::vector<RegisteredScreen>& RegisteredScreens() {
    static std::vector<RegisteredScreen> screens = GalleryScreens();
    return screens;
}

void RegisterScreen(std::string name, std::function<void(Player&)> open) {
    RegisteredScreens().push_back({std::move(name), std::move(open)});
}

}  // namespace support
