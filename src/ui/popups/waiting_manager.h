#pragma once
// The waiting screen whose time-out starts with the overlay: `StartWaiting` shows it and starts counting.

#include "engine/base/handle.h"
#include "ui/popups/waiting_screen.h"

namespace ui {

class WaitingManager final : public WaitingScreen {
public:
    // The last one made; empty once it is gone.
    static inline engine::Handle<WaitingManager> instance;

    float popUpSpeed = 0.0f;  // kept for the scenes' settings; nothing reads it

    void StartWaiting();

    void Awake() override;
};

}  // namespace ui
