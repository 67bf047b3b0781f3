/*
 * Holds at most one listener per row, added on enable and removed on disable, because the callback
 * keeps a bare pointer to the row.
 */
#include "city/buildings/legacy/closing_dialog_row.h"

#include "city/buildings/legacy/event_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace city::legacy {

void ClosingDialogRow::OnEnable() {
    // A second listener would overwrite the stored id, and the first could then no longer be
    // removed.
    if (listening_) return;
    closing_ = EventManager::OnClosingDialog.Add(*this, [this] { DestroyOnClose(); });
    listening_ = true;
}

void ClosingDialogRow::OnDisable() {
    if (!listening_) return;
    EventManager::OnClosingDialog.Remove(closing_);
    listening_ = false;
}

void ClosingDialogRow::DestroyOnClose() { Owner().GetWorld().Destroy(Owner()); }

}  // namespace city::legacy
