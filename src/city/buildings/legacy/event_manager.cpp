/*
 * Passes a close click on to the listening rows through the shared static event.
 */
#include "city/buildings/legacy/event_manager.h"

namespace city::legacy {

void EventManager::OnCloseButtonClick() {
    if (OnClosingDialog.Count() > 0) OnClosingDialog.Invoke();
}

}  // namespace city::legacy
