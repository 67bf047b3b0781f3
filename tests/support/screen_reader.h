#pragma once
// What a player sees on the interface: the shown texts and controls with their rectangles in the picture's
// pixels (y down). The driver finds its targets here; `look` lists it.
//
// A widget counts as shown when it and its ancestors are active, no canvas group above it has faded it out, and
// some of it lies inside its masks and the screen. Being shown says nothing of being covered: the tap's own hit
// test decides that.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Object;
class ScrollView;
class World;
}  // namespace engine

namespace support {

// x, y of the upper left corner, width and height, in pixels.
struct PixelRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Empty() const { return width <= 0.0f || height <= 0.0f; }
};

struct ScreenText {
    std::string text;
    PixelRect rect;          // the label's rectangle, clipped to its masks and the screen
    PixelRect full;          // unclipped
    PixelRect ink;           // where the laid-out lines stand, by the label's alignment, unclipped
    bool overflows = false;  // the lines are wider or taller than the rectangle (an ellipsis is no overflow)
    engine::Object* object = nullptr;
    engine::Object* screen = nullptr;  // its root canvas's object: texts of one screen may not overlap
};

struct ScreenControl {
    std::string kind;     // button, toggle, slider, field, dropdown
    std::string name;     // the object's name
    std::string caption;  // the first label inside it, if any
    PixelRect rect;
    PixelRect full;
    bool interactable = true;
    engine::Object* object = nullptr;
    engine::ScrollView* list = nullptr;  // the scroll list it sits in, if any
};

// A widget under a scroll list that lies outside the list's viewport: it can be dragged into view.
struct HiddenInList {
    engine::Object* object = nullptr;
    engine::ScrollView* list = nullptr;
    PixelRect full;
    PixelRect viewport;
};

struct ScreenContents {
    std::vector<ScreenText> texts;
    std::vector<ScreenControl> controls;
    std::vector<HiddenInList> offList;  // texts and controls clipped away by a list's viewport
    glm::vec2 canvasScale{1.0f};        // pixels per canvas unit, of the last root canvas seen
};

// Reads every shown root canvas of the world. `screen` is the drawable's size in pixels.
ScreenContents ReadScreen(engine::World& world, glm::ivec2 screen);

}  // namespace support
