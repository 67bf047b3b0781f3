#pragma once
// The waiting screen of the game scenes: showing the overlay and counting the time-out are separate calls, so a
// caller may wait without a time-out, or stop the one it started and keep the overlay.

#include "engine/base/handle.h"
#include "ui/popups/waiting_screen.h"

namespace ui {

class WaitingManagerGamePlay final : public WaitingScreen {
public:
    // The last one made; empty once it is gone.
    static inline engine::Handle<WaitingManagerGamePlay> instance;

    void StartWaiting();
    // The time-out, to hand back to StopTimer.
    engine::TaskHandle StartTimer();
    void StopTimer(const engine::TaskHandle& timeOutCor);

    void Awake() override;
};

}  // namespace ui
