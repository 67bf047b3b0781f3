#pragma once
// A developer page for the text services: amounts in short notation (a slider walks through the bands), a
// scrolling label driven by buttons, and a small tree graph with straight and elbow links.

namespace engine {
class Object;
}

// Builds the page under `canvasRoot` (a canvas's object).
void BuildToolkitTextPage(engine::Object& canvasRoot);
