#pragma once
// The pointer events a widget can handle. An event goes to the nearest component, on the object hit or one of
// its ancestors, whose PointerEvents() names it: a label inside a button passes its click up to the button.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Object;

enum PointerEventKind : std::uint16_t {
    kPointerDown = 1,
    kPointerUp = 2,
    kPointerClick = 4,
    kPointerEnter = 8,
    kPointerExit = 16,
    kBeginDrag = 32,
    kDrag = 64,
    kEndDrag = 128,
    kScroll = 256,
};

struct PointerEventData {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // canvas units of the widget's canvas, y up
    glm::vec2 delta{0.0f};          // since the last event of this finger, canvas units
    glm::vec2 pressPosition{0.0f};  // where it went down
    glm::vec2 pixelPosition{0.0f};  // the drawable's pixels, y down
    glm::vec2 pixelDelta{0.0f};     // since the last event of this finger, pixels, y down
    float scrollNotches = 0.0f;     // kScroll: the wheel, up positive
    Object* pressed = nullptr;      // the object hit when it went down
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The kinds this handler takes; the others pass on up the tree.
    virtual std::uint16_t PointerEvents() const = 0;
    virtual void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) = 0;
};

}  // namespace engine
