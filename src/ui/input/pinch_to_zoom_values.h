#pragma once
// The two-finger zoom's tuning, part of the game's packed tuning values: how much the scale grows per pixel
// that the fingers spread, and the scale's limits.

#include "engine/json/json_fields.h"

namespace ui {

struct PinchToZoomValues {
    float pinchScaleFactor = 0.0f;
    float pinchMinScale = 0.0f;
    float pinchMaxScale = 0.0f;
};
VH_JSON_FIELDS(PinchToZoomValues, pinchScaleFactor, pinchMinScale, pinchMaxScale)

// The values the game is packed with: a spread across a third of a phone's width doubles the scale, from the
// element's own size up to three times it.
inline constexpr PinchToZoomValues kPinchToZoomTuning{0.0028f, 1.0f, 3.0f};

}  // namespace ui
