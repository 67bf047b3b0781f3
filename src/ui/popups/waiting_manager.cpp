#include "ui/popups/waiting_manager.h"

namespace ui {

void WaitingManager::Awake() { instance = this; }

void WaitingManager::StartWaiting() {
    ShowWaitScreen();
    StopTask("time out");  // a second start counts afresh rather than running two time-outs
    StartTimeOut();
}

}  // namespace ui
