#pragma once
// What the captives ask of the player's hero: the refetch, whether there is one, forgetting it, closing the
// selection screen, and hero names and keys by their static rows.

#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace army {

// Fills the captives' hero hooks. Each looks the hero manager up when it runs, so a hook set by an earlier scene
// finds the present one, or none. `selection` is the hero selection screen, which a captive push closes only
// while it is shown.
void InstallCaptiveHeroHooks(const engine::Handle<engine::Object>& selection);

}  // namespace army
