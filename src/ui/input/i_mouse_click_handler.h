#pragma once
// What the castle view's gesture receiver calls on the 3D button its ray hit, on press and on release.
// Held is part of the shape but never sent.

namespace ui {

class IMouseClickHandler {
public:
    virtual ~IMouseClickHandler() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    virtual void OnPointerHeld() = 0;
};

}  // namespace ui
