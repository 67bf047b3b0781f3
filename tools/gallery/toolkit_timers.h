#pragma once
// The timers' gallery page for developers: a live timer panel whose rows count down, with their option
// buttons (speed-up halves what is left, help rebuilds the row with one more help, cancel removes it, and the
// panel closes with its last row), a research timer with its row inside the building, and a plain countdown.

namespace engine {
class Object;
}

// Builds the page under `canvasRoot` (a canvas's object).
void BuildToolkitTimersPage(engine::Object& canvasRoot);
