/*
 * Forwards requests from message components to hooks set elsewhere, and reloads the first scene
 * through the engine itself, with no hook.
 */
#include "ui/popups/message_hooks.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace ui {

// The hook takes no arguments; the caller's name is used only in the warning.
void MessageHooks::StopAllServerCoroutines(const char* caller) {
    if (stopAllServerCoroutines) {
        stopAllServerCoroutines();
    } else {
        engine::LogWarning("{}: no hook to stop the server requests is set", caller);
    }
}

void MessageHooks::Quit(const char* caller) {
    if (quitApplication) {
        quitApplication();
    } else {
        engine::LogWarning("{}: no hook to quit the application is set", caller);
    }
}

void MessageHooks::RestartFromFirstScene() { engine::GetWorld().LoadScene(0, engine::LoadMode::Single); }

}  // namespace ui
