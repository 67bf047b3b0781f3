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

// Inside a layout pass an object is measured once for each axis and width: a group asks for its children's
// sizes, places them, and its parent asked the same on the way down. Nothing but the pass's own writes to
// rectangles can change an answer while it runs, and each write that changes a size or an anchor forgets every
// answer. Outside a pass, nothing is kept.
void BeginMeasurePass();
void EndMeasurePass();
// The pass writes a rectangle's size or anchors: answers given before may no longer hold.
void ForgetMeasures();
// Measurements actually made (not answered from a pass's notes) since the program started: a test's window.
std::uint64_t MeasureCount();

}  // namespace engine
