#pragma once
// Raw input as the window (or the test driver) delivers it, in the drawable's pixels, y down.

#include <cstdint>
#include <string>

namespace platform {

enum class InputKind : std::uint8_t {
    PointerDown,  // a finger or the mouse's left button went down
    PointerMove,  // a finger or the mouse moved (buttons up or down)
    PointerUp,
    PointerCancel,
    Wheel,  // the mouse wheel; `wheel` is in notches, up positive
    KeyDown,
    KeyUp,
    TextInput,    // committed text (UTF-8)
    TextEditing,  // an input method's composition in progress (UTF-8), `cursor` within it
    Resized,      // the drawable changed size: `x`, `y` hold the new width and height
    FocusLost,
    Quit,
};

// Keys the game reacts to; everything else is Unknown.
enum class Key : std::uint8_t {
    Unknown,
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Copy,
    Paste,
    Cut,
    SelectAll,
};

struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    // A pointer: the touch's own id (0 for the mouse). The engine maps these to small reused finger ids.
    std::int64_t pointer = 0;
    float x = 0.0f;
    float y = 0.0f;
    float wheel = 0.0f;
    Key key = Key::Unknown;
    bool shift = false;
    std::string text;
    int cursor = 0;
    double time = 0.0;  // the monotonic clock's seconds when it happened
};

}  // namespace platform
