#pragma once
// What layout groups and size fitters ask of an object: its minimum, preferred and flexible size on an axis,
// from its layout element, its own layout group, or what it draws (a label's text, an image's sprite).

#include "engine/widgets/widget.h"

namespace engine {

class Object;

// `width` is the width it will be given (a wrapping label's height depends on it); 0 or less: unbounded.
LayoutSizes MeasureObject(Object& object, int axis, float width);
// Children a layout group places: shown, and not opted out.
bool TakesPartInLayout(Object& child);

// Inside the layout pass an object's sizes are kept, by axis and width, until its layout stamp moves on
// (anything under it changed). Setters raise the stamp; fields written directly are found by the pass, which
// looks over what layout groups and fitters drive before it lays any of it out (inside a list's rows out of
// view, when they come back). Outside the pass nothing is kept: a caller may have changed a field since.
void BeginMeasurePass();
void EndMeasurePass();
// Measurements actually made (not answered from what was kept) since the program started: a test's window.
std::uint64_t MeasureCount();

}  // namespace engine
