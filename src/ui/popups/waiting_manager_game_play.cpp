/*
 * Shows the overlay without starting a time-out; the caller starts that through StartTimer and
 * passes the returned handle to StopTimer.
 */
#include "ui/popups/waiting_manager_game_play.h"

namespace ui {

void WaitingManagerGamePlay::Awake() { instance = this; }

void WaitingManagerGamePlay::StartWaiting() { ShowWaitScreen(); }

engine::TaskHandle WaitingManagerGamePlay::StartTimer() { return StartTimeOut(); }

void WaitingManagerGamePlay::StopTimer(const engine::TaskHandle& timeOutCor) { StopTask(timeOutCor); }

}  // namespace ui
