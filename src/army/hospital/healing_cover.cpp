/*
 * Late in the frame, polls the direct children of `rows` and switches the cover to match.
 */
#include "army/hospital/healing_cover.h"

#include "engine/scene/object.h"

namespace army {

void HealingCover::LateUpdate() {
    engine::Object* shown = cover.TryGet();
    const engine::Object* holder = rows.TryGet();
    if (shown == nullptr || holder == nullptr) return;
    bool running = false;
    for (const engine::Object& row : holder->Children()) {
        // A row marked for destruction no longer counts, though it is still a child.
        if (row.ActiveSelf() && !row.PendingDestroy()) running = true;
    }
    if (shown->ActiveSelf() != running) shown->SetActive(running);
}

}  // namespace army
