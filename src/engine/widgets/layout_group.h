#pragma once
// Layout groups place their shown children in a column, a row or a grid; hidden children leave no gap.
//
// Padding and spacing are canvas units. A group that controls a child's size sets it from the child's
// preferred size (and shares spare room by flexible size, or evenly with force-expand); otherwise the child
// keeps its own size. The group writes each child's rectangle fields before the child is computed.

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget.h"

namespace engine {

class Object;

// Where a group's children sit when they don't fill it: 0..1 on each axis, (0, 1) upper left.
struct LayoutAlignment {
    static constexpr glm::vec2 UpperLeft{0.0f, 1.0f}, UpperCenter{0.5f, 1.0f}, MiddleCenter{0.5f, 0.5f},
        LowerCenter{0.5f, 0.0f}, MiddleLeft{0.0f, 0.5f};
};

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutGroup : public Widget {
public:
    std::uint16_t Roles() const override { return kRoleLayoutGroup; }
    Padding padding;
    float spacing = 0.0f;
    glm::vec2 childAlignment = LayoutAlignment::UpperLeft;

    // Writes the children's rectangle fields from `rect`'s computed size.
    virtual void Arrange(Object& object, const RectTransform& rect) = 0;
    // Its size on an axis from its children.
    virtual LayoutSizes MeasureGroup(Object& object, int axis, float width) = 0;

protected:
    struct CommonSettings {
        Padding padding;
        float spacing;
        glm::vec2 childAlignment;
        bool operator==(const CommonSettings& other) const {
            return padding.left == other.padding.left && padding.right == other.padding.right &&
                   padding.top == other.padding.top && padding.bottom == other.padding.bottom &&
                   spacing == other.spacing && childAlignment == other.childAlignment;
        }
    };
    CommonSettings Common() const { return {padding, spacing, childAlignment}; }
};

// A column (vertical) or a row (horizontal).
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    bool controlChildWidth = true, controlChildHeight = true;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Arrange(Object& object, const RectTransform& rect) override;
    LayoutSizes MeasureGroup(Object& object, int axis, float width) override;
    bool LayoutInputsChanged() override {
        return seen_.Changed({Common(), controlChildWidth, controlChildHeight, childForceExpandWidth,
                              childForceExpandHeight, reverseArrangement});
    }

private:
    struct Settings {
        CommonSettings common;
        bool controlChildWidth, controlChildHeight, childForceExpandWidth, childForceExpandHeight, reverse;
        bool operator==(const Settings&) const = default;
    };
    int axis_;  // 0: a row, 1: a column
    SeenSettings<Settings> seen_;
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

// Fixed-size cells, filled along rows from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 cellSize{200.0f, 200.0f};
    glm::vec2 cellSpacing{0.0f};
    int fixedColumns = 0;  // 0: as many as fit the width

    void Arrange(Object& object, const RectTransform& rect) override;
    LayoutSizes MeasureGroup(Object& object, int axis, float width) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }
    bool LayoutInputsChanged() override { return seen_.Changed({Common(), cellSize, cellSpacing, fixedColumns}); }

private:
    struct Settings {
        CommonSettings common;
        glm::vec2 cellSize, cellSpacing;
        int fixedColumns;
        bool operator==(const Settings&) const = default;
    };
    int Columns(float width, int count) const;
    SeenSettings<Settings> seen_;
};

// Sizes its own rectangle to its content's preferred (or minimum) size on the axes it fits.
class ContentSizeFitter final : public CloneableComponent<ContentSizeFitter, Widget> {
public:
    enum class Fit : std::uint8_t { Unconstrained, MinSize, PreferredSize };
    std::uint16_t Roles() const override { return kRoleSizeFitter; }
    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::Unconstrained;
    bool LayoutInputsChanged() override { return seen_.Changed({horizontal, vertical}); }

    // Sets `rect.sizeDelta` before it is computed; `parentWidth` is what the anchors would give it.
    void Apply(Object& object, RectTransform& rect, float anchoredWidth);

private:
    struct Settings {
        Fit horizontal, vertical;
        bool operator==(const Settings&) const = default;
    };
    SeenSettings<Settings> seen_;
};

}  // namespace engine
