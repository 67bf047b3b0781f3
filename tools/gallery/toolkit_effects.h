#pragma once
// A developer page for the small visual behaviours: a popup that scales in and out, the resource bar's
// blinking icon for an exhausted stock, the spinning cog, the hourglass, a badge that pops in and an icon that
// breathes.

namespace engine {
class Object;
}

// Builds the page under `canvasRoot` (a canvas's object).
void BuildToolkitEffectsPage(engine::Object& canvasRoot);
