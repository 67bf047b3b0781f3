#pragma once
// The gallery's --report: every widget event of the shown page and every new layout size, one JSON line each on
// stdout, so a test that drives the real window from outside (xdotool) can see what reached the widgets.

#include <string>

namespace engine {
class Object;
}

namespace gallery {

// Listens to the buttons, toggles, sliders, scroll lists and text fields under `root`, and to its size.
void ReportWidgetEvents(engine::Object& root);
// One line on stdout, flushed at once.
void ReportLine(const std::string& json);

}  // namespace gallery
