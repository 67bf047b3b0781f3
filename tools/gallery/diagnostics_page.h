#pragma once
// The gallery's diagnostics page: the developer components that can be seen, over the village. A panel at the
// top holds the smoothed frame time, the on-screen debug line (tap it), a countdown, the packed sample answers
// and two buttons; below it, in the village, a cube that turns blue and white at a tap, a marker sphere and a
// running hero whose current mesh a button copies into its collider. The camera drifts until it is reset.

namespace engine {
class Object;
}

void BuildDiagnosticsPage(engine::Object& canvasRoot);
