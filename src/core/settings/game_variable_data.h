/*
 * Groups the tuning values in nested plain structs whose numbers start at zero, and lists each
 * struct's fields to VH_JSON_FIELDS right after its definition. GameVariableData is the root,
 * which ClassReferencesData hands out read-only.
 */
#pragma once
// The tuning asset of touches and scrolling, as the game packs it.

#include "engine/json/json_fields.h"

namespace core {

struct PinchToZoomValues {
    float pinchScaleFactor = 0.0f;
    float pinchMinScale = 0.0f;
    float pinchMaxScale = 0.0f;
};
// The list repeats the member names, so a renamed field must be renamed here too.
VH_JSON_FIELDS(PinchToZoomValues, pinchScaleFactor, pinchMinScale, pinchMaxScale)

struct TouchValues {
    PinchToZoomValues pinchToZoomValues;
};
VH_JSON_FIELDS(TouchValues, pinchToZoomValues)

struct ScrollValues {
    float decelerationRate = 0.0f;
    float scrollSenstivity = 0.0f;
};
VH_JSON_FIELDS(ScrollValues, decelerationRate, scrollSenstivity)

struct GlobalConstants {
    float backgroundAspectRatio = 0.0f;
    float referencePPI = 0.0f;
};
VH_JSON_FIELDS(GlobalConstants, backgroundAspectRatio, referencePPI)

struct GameVariableData {
    GlobalConstants globalConstants;
    TouchValues touchValues;
    ScrollValues scrollValues;
};
VH_JSON_FIELDS(GameVariableData, globalConstants, touchValues, scrollValues)

}  // namespace core
