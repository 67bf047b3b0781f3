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

}  // namespace engine
