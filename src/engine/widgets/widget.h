#pragma once
// The base of the widget layer's components. Each says what it is to the widget pass (its roles), so the pass
// sorts an object's components with one cast each, and a label or image can tell layouts its preferred size.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class RectTransform;
class UiPainter;

enum WidgetRole : std::uint16_t {
    kRoleRect = 1,
    kRoleGraphic = 2,
    kRoleLayoutGroup = 4,
    kRoleSizeFitter = 8,
    kRoleLayoutElement = 16,
    kRoleCanvas = 32,
    kRoleCanvasGroup = 64,
    kRoleMask = 128,
    kRoleLayoutSource = 256,  // measures itself: a label, an image
};

// Minimum, preferred and flexible size along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class Widget : public Component {
public:
    using Component::Component;
    bool IsWidget() const final { return true; }
    virtual std::uint16_t Roles() const = 0;
    // For kRoleLayoutSource: its own size along axis 0 (x) or 1 (y); `width` is the width it will get.
    virtual LayoutSizes Measure(int axis, float width) {
        (void)axis;
        (void)width;
        return {};
    }
    // The layout pass's call, once a frame for each shown widget: true when a setting that layouts read (a
    // plain field, which no setter guards) differs from what it saw last time. It then keeps the new values.
    virtual bool LayoutInputsChanged() { return false; }
};

// What a widget's layout settings were when the layout pass last looked.
template <typename T>
class SeenSettings {
public:
    // True when `now` differs from what was seen before (not on the first look, which a new object's own
    // notice covers); keeps `now`.
    bool Changed(const T& now) {
        if (seen_ && value_ == now) return false;
        const bool before = seen_;
        Accept(now);
        return before;
    }
    // The layout pass wrote these values itself.
    void Accept(const T& now) {
        seen_ = true;
        value_ = now;
    }

private:
    bool seen_ = false;
    T value_{};
};

// The component as a widget, or null.
inline Widget* AsWidget(Component* component) {
    return component != nullptr && component->IsWidget() ? static_cast<Widget*>(component) : nullptr;
}

// A widget that draws: an image, a label, a caret.
class Graphic : public Widget {
public:
    using Widget::Widget;
    std::uint16_t Roles() const override { return kRoleGraphic; }

    glm::vec4 color{1.0f};
    // Takes part in the pointer ray cast (a label inside a button usually doesn't).
    bool raycastTarget = true;
    // Set by a selectable's transition: multiplies the colour.
    glm::vec4 tint{1.0f};

    glm::vec4 DrawColor() const { return color * tint; }
    virtual void Fill(UiPainter& painter, const RectTransform& rect) = 0;
    // A finer hit test than the rectangle (an image's alpha); `local` lies inside the rectangle.
    virtual bool HitTest(const RectTransform& rect, glm::vec2 local) const {
        (void)rect;
        (void)local;
        return true;
    }
};

}  // namespace engine
