#pragma once
// How far a scale jumps at a level: one plain record, shared with the screens that make things jump.

namespace ui {

struct ScaleJumpInfo {
    int jumpLevel = 0;
    int jumpMagnitude = 0;
    int newScaleValue = 0;
};

}  // namespace ui
