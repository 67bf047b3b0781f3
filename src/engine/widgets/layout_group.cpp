/*
 * Measures objects for layout and places the children of rows, columns and grids. Sizes are asked
 * from the leaves up: MeasureObject asks a group, which asks MeasureObject for its children in
 * turn, and Arrange then uses the same answers to write each child's rectangle. Between
 * BeginMeasurePass and EndMeasurePass the answers are remembered on each object's RectTransform,
 * keyed by its layout stamp and the width asked at; outside a pass everything is measured afresh.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_measure.h"

namespace engine {
namespace {
bool inPass = false;
std::uint64_t measureCount = 0;

// Finds the rectangle by its role bit, whether or not it is enabled. The cast relies on
// RectTransform being the only widget that reports kRoleRect.
RectTransform* RectOf(Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* widget = AsWidget(component.get()); widget && (widget->Roles() & kRoleRect)) {
            return static_cast<RectTransform*>(widget);
        }
    }
    return nullptr;
}

// Puts a child's rectangle at (x, y) from the group's upper left, y down, at a size.
void PlaceChild(RectTransform& child, const RectTransform& group, float x, float y, glm::vec2 size) {
    (void)group;
    constexpr glm::vec2 kUpperLeft{0.0f, 1.0f};
    // With both anchors on one point, sizeDelta is the child's size itself and not a difference
    // from its parent's.
    child.anchorMin = child.anchorMax = kUpperLeft;
    child.sizeDelta = size;
    // The pivot is what gets positioned. A 100 by 40 child at (10, 20) with its pivot in the
    // middle lands at (60, -40), the y negated because the canvas counts up.
    child.anchoredPosition = {x + size.x * child.pivot.x, -(y + size.y * (1.0f - child.pivot.y))};
    child.drivenByLayout = true;
    // A new size is measured again next frame (a plain rectangle asks for the size it was given).
    child.AcceptPlacement();
}

float Along(const Padding& padding, int axis) {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}
}  // namespace

// Measuring and arranging must both filter children through this, or the sizes added up would not
// match those placed. A true answer also guarantees a rectangle, which is why callers dereference
// RectOf unchecked. A disabled LayoutElement has no say.
bool TakesPartInLayout(Object& child) {
    if (!child.ActiveSelf()) return false;
    if (RectOf(child) == nullptr) return false;
    if (auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->ignoreLayout) {
        return false;
    }
    return true;
}

// A plain flag and not a depth count: the first EndMeasurePass closes the pass however many times
// it was begun.
void BeginMeasurePass() { inPass = true; }

void EndMeasurePass() { inPass = false; }

std::uint64_t MeasureCount() { return measureCount; }

namespace {
// A group's answer replaces whatever a layout source gave before it, and sources after it are
// passed over. Without a group, only the first enabled source counts. LayoutElement overrides come
// last, whatever the order of the components.
LayoutSizes MeasureNow(Object& object, int axis, float width) {
    ++measureCount;
    LayoutSizes sizes;
    LayoutElement* element = nullptr;
    bool measured = false;
    RectTransform* rect = nullptr;
    for (const auto& component : object.Components()) {
        auto* widget = AsWidget(component.get());
        if (widget == nullptr || !widget->Enabled()) continue;
        const std::uint16_t roles = widget->Roles();
        if (roles & kRoleRect) rect = static_cast<RectTransform*>(widget);
        if (roles & kRoleLayoutElement) element = static_cast<LayoutElement*>(widget);
        if (roles & kRoleLayoutGroup) {
            sizes = static_cast<LayoutGroup*>(widget)->MeasureGroup(object, axis, width);
            measured = true;
        } else if ((roles & kRoleLayoutSource) && !measured) {
            const LayoutSizes own = widget->Measure(axis, width);
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
            measured = true;
        }
    }
    // Stretched anchors make sizeDelta a difference and not a size, so such a rectangle asks for 0
    // here.
    if (!measured && rect != nullptr && rect->anchorMin[axis] == rect->anchorMax[axis]) {
        sizes.preferred = rect->sizeDelta[axis];  // a plain rectangle asks for the size it was given
    }
    if (element != nullptr) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        // Zero is a real override; only a negative value is passed over.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // Runs after the overrides, so a minimum of 120 beats a preferred 80. Arrange counts on it:
    // preferred less minimum is the room to shrink and must not be negative.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}
}  // namespace

LayoutSizes MeasureObject(Object& object, int axis, float width) {
    RectTransform* rect = inPass && (axis == 0 || axis == 1) ? RectOf(object) : nullptr;
    const std::uint64_t stamp = object.LayoutStamp();
    // A stamp of 0 is not remembered, nor is anything for an object without a rectangle to hold
    // the memo.
    if (rect == nullptr || stamp == 0) return MeasureNow(object, axis, width);
    RectTransform::LayoutMemo& memo = rect->Memo();
    for (const RectTransform::MeasureMemo& kept : memo.measured[axis]) {
        if (kept.stamp == stamp && kept.width == width) return kept.sizes;
    }
    // Measuring writes nothing, so the stamp it started under still holds when it ends.
    const LayoutSizes sizes = MeasureNow(object, axis, width);
    memo.measured[axis][memo.nextSlot[axis]] = {stamp, width, sizes};
    // Two slots per axis take turns, so a height asked at no width and again at a given width both
    // stay; a third width pushes out the older.
    memo.nextSlot[axis] ^= 1;
    return sizes;
}

// Works in two passes: the first adds up what the children want, the second shares out the spare
// or missing room and places them. The main axis is the one children follow each other along, the
// cross axis the other.
void LinearLayoutGroup::Arrange(Object& object, const RectTransform& rect) {
    const int main = axis_;
    const int cross = 1 - axis_;
    const glm::vec2 inner{rect.Size().x - padding.left - padding.right, rect.Size().y - padding.top - padding.bottom};
    const bool controlMain = main == 0 ? controlChildWidth : controlChildHeight;
    const bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    // First pass: each child's cross size, then its wanted main size.
    float total = 0.0f, flexibleTotal = 0.0f, shrinkable = 0.0f;
    int count = 0;
    for (Object& child : object.Children()) {
        if (!TakesPartInLayout(child)) continue;
        RectTransform& childRect = *RectOf(child);
        float crossSize = childRect.sizeDelta[cross];
        if (controlCross) {
            const LayoutSizes sizes = MeasureObject(child, cross, inner.x);
            crossSize = (expandCross || sizes.flexible > 0.0f) ? inner[cross] : std::min(sizes.preferred, inner[cross]);
        }
        // A column's child needs its width settled before its height can be asked, since text
        // wraps within it; hence cross before main.
        const LayoutSizes sizes = MeasureObject(child, main, main == 1 ? crossSize : 0.0f);
        const float mainSize = controlMain ? sizes.preferred : childRect.sizeDelta[main];
        total += mainSize;
        // Force expand gives each child a share of at least 1, so children with no flexible size
        // still grow.
        flexibleTotal += expandMain ? std::max(1.0f, sizes.flexible) : sizes.flexible;
        shrinkable += controlMain ? mainSize - sizes.min : 0.0f;
        ++count;
    }
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);
    const float spare = inner[main] - total;
    const bool grow = controlMain && spare > 0.0f && flexibleTotal > 0.0f;
    const bool shrink = controlMain && spare < 0.0f && shrinkable > 0.0f;
    // With 200 to fill, children preferring 150 and 100 with minimums 50 and 100 lack 50 out of
    // 100 shrinkable. The ratio is 0.5, so they get 100 and 100. Capped at 1, so no child goes
    // below its minimum, and the row then overflows.
    const float shrinkRatio = shrink ? std::min(1.0f, -spare / shrinkable) : 0.0f;
    // Children that overflow start at the leading edge, as negative room counts as 0.
    float leftover = grow ? 0.0f : std::max(0.0f, spare);
    // Alignment counts y up from the bottom while the pen moves down from the top, so an alignment
    // of 1 gives an offset of 0.
    const float alignMain = main == 0 ? childAlignment.x : 1.0f - childAlignment.y;
    const float alignCross = cross == 0 ? childAlignment.x : 1.0f - childAlignment.y;

    float pen = leftover * alignMain;
    // Asks for the same sizes in the same way as the first pass; the two must stay in step, or the
    // shares would not add up to the room. Each child is read before PlaceChild overwrites its
    // sizeDelta.
    const auto placeOne = [&](Object& child) {
        RectTransform& childRect = *RectOf(child);
        float crossSize = childRect.sizeDelta[cross];
        if (controlCross) {
            const LayoutSizes sizes = MeasureObject(child, cross, inner.x);
            crossSize = (expandCross || sizes.flexible > 0.0f) ? inner[cross] : std::min(sizes.preferred, inner[cross]);
        }
        const LayoutSizes sizes = MeasureObject(child, main, main == 1 ? crossSize : 0.0f);
        float mainSize = controlMain ? sizes.preferred : childRect.sizeDelta[main];
        if (grow) {
            const float flexible = expandMain ? std::max(1.0f, sizes.flexible) : sizes.flexible;
            // With 100 spare and flexible sizes of 1 and 3, the children gain 25 and 75.
            mainSize += spare * flexible / flexibleTotal;
        }
        if (shrink) mainSize -= (mainSize - sizes.min) * shrinkRatio;
        const float crossOffset = (inner[cross] - crossSize) * alignCross;
        glm::vec2 at, size;
        at[main] = pen;
        at[cross] = crossOffset;
        size[main] = mainSize;
        size[cross] = crossSize;
        PlaceChild(childRect, rect, padding.left + at.x, padding.top + at.y, size);
        pen += mainSize + spacing;
    };
    // Only the order is reversed: the pen still starts from the same edge, so the last child comes
    // first there.
    if (reverseArrangement) {
        for (std::size_t i = object.ChildCount(); i-- > 0;) {
            if (TakesPartInLayout(object.Child(i))) placeOne(object.Child(i));
        }
    } else {
        for (Object& child : object.Children()) {
            if (TakesPartInLayout(child)) placeOne(child);
        }
    }
}

LayoutSizes LinearLayoutGroup::MeasureGroup(Object& object, int axis, float width) {
    LayoutSizes sizes;
    const float innerWidth = width > 0.0f ? width - padding.left - padding.right : 0.0f;
    int count = 0;
    for (Object& child : object.Children()) {
        if (!TakesPartInLayout(child)) continue;
        float childWidth = innerWidth;
        if (axis == 1 && axis_ == 0) childWidth = 0.0f;  // a row's children get their own widths
        // Comes after the row case on purpose: a width the group does not control is already
        // known, in a row too, and the height is asked at it.
        if (axis == 1 && !controlChildWidth) childWidth = RectOf(child)->sizeDelta.x;
        const LayoutSizes own = MeasureObject(child, axis, childWidth);
        const bool controlled = axis == 0 ? controlChildWidth : controlChildHeight;
        const float preferred = controlled ? own.preferred : RectOf(child)->sizeDelta[axis];
        // A child whose size the group does not control cannot shrink, so its size is its minimum
        // too.
        const float min = controlled ? own.min : preferred;
        // Sizes add up along the group and the largest wins across it: a row of 100 and 60 with
        // spacing 10 and padding 5 on both sides wants 180.
        if (axis == axis_) {
            sizes.min += min;
            sizes.preferred += preferred;
            sizes.flexible += own.flexible;
        } else {
            sizes.min = std::max(sizes.min, min);
            sizes.preferred = std::max(sizes.preferred, preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        }
        ++count;
    }
    if (axis == axis_ && count > 1) {
        sizes.min += spacing * static_cast<float>(count - 1);
        sizes.preferred += spacing * static_cast<float>(count - 1);
    }
    sizes.min += Along(padding, axis);
    sizes.preferred += Along(padding, axis);
    return sizes;
}

int GridLayoutGroup::Columns(float width, int count) const {
    if (fixedColumns > 0) return fixedColumns;
    if (width <= 0.0f) return std::max(1, count);
    const float inner = width - padding.left - padding.right + cellSpacing.x;
    // Each column but the last carries a spacing, so one spacing is added to the width first: 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps rounding from
    // losing a column that just fits, and the floor of 1 keeps the row count from dividing by
    // zero.
    return std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + cellSpacing.x) + 1e-4f)));
}

void GridLayoutGroup::Arrange(Object& object, const RectTransform& rect) {
    int count = 0;
    for (Object& child : object.Children()) count += TakesPartInLayout(child) ? 1 : 0;
    if (count == 0) return;
    const int columns = Columns(rect.Size().x, count);
    // Two children in five fixed columns are aligned as a block of two, not of five.
    const int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block{static_cast<float>(usedColumns) * (cellSize.x + cellSpacing.x) - cellSpacing.x,
                          static_cast<float>(rows) * (cellSize.y + cellSpacing.y) - cellSpacing.y};
    const glm::vec2 inner{rect.Size().x - padding.left - padding.right, rect.Size().y - padding.top - padding.bottom};
    const glm::vec2 offset{std::max(0.0f, inner.x - block.x) * childAlignment.x,
                           std::max(0.0f, inner.y - block.y) * (1.0f - childAlignment.y)};
    int index = 0;
    for (Object& child : object.Children()) {
        if (!TakesPartInLayout(child)) continue;
        const int column = index % columns;
        const int row = index / columns;
        PlaceChild(*RectOf(child), rect,
                   padding.left + offset.x + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
                   padding.top + offset.y + static_cast<float>(row) * (cellSize.y + cellSpacing.y), cellSize);
        ++index;
    }
}

LayoutSizes GridLayoutGroup::MeasureGroup(Object& object, int axis, float width) {
    int count = 0;
    for (Object& child : object.Children()) count += TakesPartInLayout(child) ? 1 : 0;
    LayoutSizes sizes;
    if (axis == 0) {
        const int columns = fixedColumns > 0 ? fixedColumns : std::max(1, count);
        // Free columns can go down to a single cell, while the preferred width puts every child on
        // one row: four cells of 100 with spacing 10 give a minimum of 100 and a preferred 430,
        // before padding.
        sizes.min = (fixedColumns > 0 ? static_cast<float>(columns) * (cellSize.x + cellSpacing.x) - cellSpacing.x
                                      : cellSize.x) +
                    Along(padding, 0);
        sizes.preferred =
            static_cast<float>(std::max(1, columns)) * (cellSize.x + cellSpacing.x) - cellSpacing.x + Along(padding, 0);
    } else {
        const int columns = Columns(width, count);
        const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
        // No rows would come to minus one spacing, so an empty grid is held at 0 and asks for its
        // padding alone.
        sizes.min = sizes.preferred =
            std::max(0.0f, static_cast<float>(rows) * (cellSize.y + cellSpacing.y) - cellSpacing.y) + Along(padding, 1);
    }
    return sizes;
}

void ContentSizeFitter::Apply(Object& object, RectTransform& rect, float anchoredWidth) {
    const auto pick = [](Fit fit, const LayoutSizes& sizes) {
        return fit == Fit::MinSize ? sizes.min : sizes.preferred;
    };
    if (horizontal != Fit::Unconstrained) {
        // sizeDelta is added to the width the anchors span: a wanted 300 over anchors 200 apart
        // stores 100.
        rect.sizeDelta.x = pick(horizontal, MeasureObject(object, 0, 0.0f)) - anchoredWidth;
    }
    if (vertical != Fit::Unconstrained) {
        // Read after the horizontal fit, so the height is measured within the width just chosen.
        const float width = anchoredWidth + rect.sizeDelta.x;
        const LayoutSizes sizes = MeasureObject(object, 1, width);
        // The anchors' own height is not known here; fitters sit on rectangles anchored to one height.
        rect.sizeDelta.y = pick(vertical, sizes);
    }
    rect.AcceptPlacement();
}

}  // namespace engine
