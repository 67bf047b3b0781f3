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
// What one layout pass has measured, by object and axis: an open-addressed table whose slots count as empty
// unless this pass wrote them, so each pass starts with none without clearing it, and a steady frame allocates
// nothing. A note holds while the epoch it was measured under does; the pass's own writes start a new one.
struct MeasureNote {
    std::uintptr_t key = 0;  // the object's address, and the axis in its lowest bit
    std::uint32_t pass = 0;
    std::uint32_t epoch = 0;
    float width = 0.0f;
    LayoutSizes sizes;
};
std::vector<MeasureNote> notes;
std::size_t notesUsed = 0;
std::uint32_t currentPass = 0;  // 0: no pass is running
std::uint32_t lastPass = 0;
std::uint32_t epoch = 0;
std::uint64_t measureCount = 0;

std::uintptr_t KeyOf(const Object& object, int axis) {
    static_assert(alignof(Object) > 1, "an object's lowest address bit is free for the axis");
    return reinterpret_cast<std::uintptr_t>(&object) | static_cast<std::uintptr_t>(axis);
}

std::size_t SlotOf(const std::vector<MeasureNote>& table, std::uintptr_t key) {
    const std::size_t mask = table.size() - 1;
    std::uint64_t hash = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 29;  // the product's low bits follow the key's alone: fold the high ones in
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    while (table[slot].pass == currentPass && table[slot].key != key) slot = (slot + 1) & mask;
    return slot;
}

MeasureNote& NoteFor(const Object& object, int axis) {
    if (notes.empty()) notes.resize(4096);
    const std::uintptr_t key = KeyOf(object, axis);
    std::size_t slot = SlotOf(notes, key);
    if (notes[slot].pass == currentPass) return notes[slot];
    if ((notesUsed + 1) * 4 > notes.size() * 3) {
        std::vector<MeasureNote> bigger(notes.size() * 2);
        for (const MeasureNote& note : notes) {
            if (note.pass == currentPass) bigger[SlotOf(bigger, note.key)] = note;
        }
        notes.swap(bigger);
        slot = SlotOf(notes, key);
    }
    ++notesUsed;
    MeasureNote& note = notes[slot];
    note = {key, currentPass, epoch - 1, 0.0f, {}};  // an empty note, never a hit
    return note;
}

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
    if (child.anchorMin != kUpperLeft || child.anchorMax != kUpperLeft || child.sizeDelta != size) ForgetMeasures();
    child.anchorMin = child.anchorMax = kUpperLeft;
    child.sizeDelta = size;
    child.anchoredPosition = {x + size.x * child.pivot.x, -(y + size.y * (1.0f - child.pivot.y))};
    child.drivenByLayout = true;
}

float Along(const Padding& padding, int axis) {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}
}  // namespace

bool TakesPartInLayout(Object& child) {
    if (!child.ActiveSelf()) return false;
    if (RectOf(child) == nullptr) return false;
    if (auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->ignoreLayout) {
        return false;
    }
    return true;
}

void BeginMeasurePass() {
    if (++lastPass == 0) {  // the count came round: no slot may look written by this pass
        std::fill(notes.begin(), notes.end(), MeasureNote{});
        lastPass = 1;
    }
    currentPass = lastPass;
    notesUsed = 0;
    ++epoch;
}

void EndMeasurePass() { currentPass = 0; }

void ForgetMeasures() { ++epoch; }

std::uint64_t MeasureCount() { return measureCount; }

namespace {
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
    if (!measured && rect != nullptr && rect->anchorMin[axis] == rect->anchorMax[axis]) {
        sizes.preferred = rect->sizeDelta[axis];  // a plain rectangle asks for the size it was given
    }
    if (element != nullptr) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}
}  // namespace

LayoutSizes MeasureObject(Object& object, int axis, float width) {
    if (currentPass == 0 || (axis != 0 && axis != 1)) return MeasureNow(object, axis, width);
    if (const MeasureNote& note = NoteFor(object, axis); note.epoch == epoch && note.width == width) {
        return note.sizes;
    }
    // Measuring writes no rectangle, so the epoch it started in still holds when it ends; the table may have
    // grown meanwhile, so the note is looked up again.
    const std::uint32_t measuredIn = epoch;
    const LayoutSizes sizes = MeasureNow(object, axis, width);
    MeasureNote& note = NoteFor(object, axis);
    note.epoch = measuredIn;
    note.width = width;
    note.sizes = sizes;
    return sizes;
}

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
        const LayoutSizes sizes = MeasureObject(child, main, main == 1 ? crossSize : 0.0f);
        const float mainSize = controlMain ? sizes.preferred : childRect.sizeDelta[main];
        total += mainSize;
        flexibleTotal += expandMain ? std::max(1.0f, sizes.flexible) : sizes.flexible;
        shrinkable += controlMain ? mainSize - sizes.min : 0.0f;
        ++count;
    }
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);
    const float spare = inner[main] - total;
    const bool grow = controlMain && spare > 0.0f && flexibleTotal > 0.0f;
    const bool shrink = controlMain && spare < 0.0f && shrinkable > 0.0f;
    const float shrinkRatio = shrink ? std::min(1.0f, -spare / shrinkable) : 0.0f;
    float leftover = grow ? 0.0f : std::max(0.0f, spare);
    const float alignMain = main == 0 ? childAlignment.x : 1.0f - childAlignment.y;
    const float alignCross = cross == 0 ? childAlignment.x : 1.0f - childAlignment.y;

    float pen = leftover * alignMain;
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
        if (axis == 1 && !controlChildWidth) childWidth = RectOf(child)->sizeDelta.x;
        const LayoutSizes own = MeasureObject(child, axis, childWidth);
        const bool controlled = axis == 0 ? controlChildWidth : controlChildHeight;
        const float preferred = controlled ? own.preferred : RectOf(child)->sizeDelta[axis];
        const float min = controlled ? own.min : preferred;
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
    return std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + cellSpacing.x) + 1e-4f)));
}

void GridLayoutGroup::Arrange(Object& object, const RectTransform& rect) {
    int count = 0;
    for (Object& child : object.Children()) count += TakesPartInLayout(child) ? 1 : 0;
    if (count == 0) return;
    const int columns = Columns(rect.Size().x, count);
    const int usedColumns = std::min(columns, count);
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
        sizes.min = (fixedColumns > 0 ? static_cast<float>(columns) * (cellSize.x + cellSpacing.x) - cellSpacing.x
                                      : cellSize.x) +
                    Along(padding, 0);
        sizes.preferred =
            static_cast<float>(std::max(1, columns)) * (cellSize.x + cellSpacing.x) - cellSpacing.x + Along(padding, 0);
    } else {
        const int columns = Columns(width, count);
        const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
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
        const float x = pick(horizontal, MeasureObject(object, 0, 0.0f)) - anchoredWidth;
        if (x != rect.sizeDelta.x) ForgetMeasures();
        rect.sizeDelta.x = x;
    }
    if (vertical != Fit::Unconstrained) {
        const float width = anchoredWidth + rect.sizeDelta.x;
        const LayoutSizes sizes = MeasureObject(object, 1, width);
        // The anchors' own height is not known here; fitters sit on rectangles anchored to one height.
        const float y = pick(vertical, sizes);
        if (y != rect.sizeDelta.y) ForgetMeasures();
        rect.sizeDelta.y = y;
    }
}

}  // namespace engine
