/*
 * Switches screens by hiding `currentScreen` first and then showing the chosen one, skipping
 * handles that no longer give a screen.
 */
#include "core/screens/screen_manager.h"

#include "engine/scene/object.h"

namespace core {
namespace {

void SetShown(const engine::Handle<BaseScreen>& screen, bool shown) {
    if (BaseScreen* target = screen.TryGet()) target->Owner().SetActive(shown);
}

}  // namespace

void ScreenManager::openScreen(std::size_t index) {
    SetShown(currentScreen, false);
    if (index < screens.size()) {
        currentScreen = screens[index];
        SetShown(currentScreen, true);
    } else {
        // Clearing it means a later search for an unknown tag has nothing to show again.
        currentScreen = nullptr;
    }
}

void ScreenManager::openScreen(std::string_view tag) {
    SetShown(currentScreen, false);
    for (const auto& screen : screens) {
        const BaseScreen* target = screen.TryGet();
        if (target != nullptr && target->SCREEN_TAG == tag) {
            currentScreen = screen;
            break;
        }
    }
    SetShown(currentScreen, true);
}

// `currentScreen` stays set, so opening an unknown tag afterwards brings the closed screen back.
void ScreenManager::closeScreen() { SetShown(currentScreen, false); }

}  // namespace core
