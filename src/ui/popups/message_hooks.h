#pragma once
// What the scene's message components ask of the layers above them, filled by the app at start: stopping every
// server request in flight (when a waiting screen times out) and quitting the application (the "Quit" buttons).
// Either may be left empty; the call is then logged and nothing else happens.

#include <functional>

namespace ui {

struct MessageHooks {
    static inline std::function<void()> stopAllServerCoroutines;
    static inline std::function<void()> quitApplication;

    // Each runs its hook, or logs that none is set; `caller` names the component in the log.
    static void StopAllServerCoroutines(const char* caller);
    static void Quit(const char* caller);
    // Restarts the client from its first scene, loaded alone and asynchronously.
    static void RestartFromFirstScene();
};

}  // namespace ui
