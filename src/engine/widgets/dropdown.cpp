/*
 * Keeps a list of options and a chosen index, and builds the open list afresh on each Show(). That
 * makes two objects: a blocker under the topmost parent and the list under the dropdown itself.
 * The handle to the list doubles as the expanded state. A tap on a row or on the blocker leads to
 * Hide(), which destroys both objects, and a row then passes its index to SetValue().
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_factory.h"

namespace engine {
namespace {
constexpr int kListSortOrder = 30000;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // With value 4 and three new options the value becomes 2; with no options it becomes 0.
    // onValueChanged does not run for this change.
    if (value_ >= static_cast<int>(options_.size()))
        value_ = options_.empty() ? 0 : static_cast<int>(options_.size()) - 1;
    UpdateCaption();
}

void Dropdown::SetValueWithoutNotify(int value) {
    if (value < 0 || value >= static_cast<int>(options_.size())) {
        LogError("dropdown {}: option {} of {} does not exist", Owner().Path(), value, options_.size());
        return;
    }
    value_ = value;
    UpdateCaption();
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compared afterwards because a rejected index leaves value_ as it was, so neither a bad index
    // nor the current one notifies.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::UpdateCaption() {
    if (Label* label = caption.TryGet()) {
        // An empty option list leaves value_ at 0, so the index is checked before the read.
        label->SetText(value_ < static_cast<int>(options_.size()) ? std::string_view(options_[value_]) : "");
    }
}

void Dropdown::OnPointer(PointerEventKind kind, const PointerEventData& data) {
    (void)data;
    if (kind != kPointerClick) return;
    if (Expanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (Expanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // A see-through blocker over the whole screen closes the list on a tap outside it.
    Object* root = &Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    RectTransform& blocker = MakeWidget(*root, "DropdownBlocker");
    blocker.Stretch();
    Canvas& blockerCanvas = blocker.Owner().AddComponent<Canvas>();
    blockerCanvas.overrideSorting = true;
    // One below the list, so the blocker covers the rest of the screen but not the rows.
    blockerCanvas.sortOrder = kListSortOrder - 1;
    Image& shade = blocker.Owner().AddComponent<Image>();
    shade.color = glm::vec4(0.0f);
    Button& close = blocker.Owner().AddComponent<Button>();
    close.transition = Selectable::Transition::None;
    close.onClick.Add(*this, [this] { Hide(); });
    blocker_ = &blocker.Owner();

    RectTransform& list = MakeWidget(Owner(), "DropdownList");
    // Both anchors lie on the dropdown's lower edge and the pivot on the list's top, so the list
    // hangs below at the dropdown's width.
    list.anchorMin = {0.0f, 0.0f};
    list.anchorMax = {1.0f, 0.0f};
    list.pivot = {0.5f, 1.0f};
    // Ten options with a limit of 6 show 6 rows: 6 * 92 + 16 = 568 units high, the 16 being the 8
    // of padding above and below. A limit of zero or less counts as 1.
    const int shown = std::min(static_cast<int>(options_.size()), std::max(1, maxVisibleRows));
    list.sizeDelta = {0.0f, rowHeight * static_cast<float>(shown) + 16.0f};
    Canvas& listCanvas = list.Owner().AddComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortOrder = kListSortOrder;
    Image& panel = list.Owner().AddComponent<Image>();
    panel.sprite = listSprite;
    panel.type = listSprite ? Image::Type::Sliced : Image::Type::Simple;
    panel.color = listColor;
    Object* rows = &list.Owner();
    if (static_cast<int>(options_.size()) > shown) {
        // More options than fit: they scroll inside the list.
        ScrollList scroll = MakeScrollList(list.Owner(), false, "Options");
        RectOf(scroll.view->Owner()).Stretch(8.0f, 8.0f, 8.0f, 8.0f);
        rows = &scroll.content->Owner();
    } else {
        auto& column = list.Owner().AddComponent<VerticalLayoutGroup>();
        column.padding = {8.0f, 8.0f, 8.0f, 8.0f};
        column.childForceExpandWidth = true;
    }
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        Button& row =
            MakeButton(*rows, options_[static_cast<std::size_t>(i)], {}, rowSprite, "Option" + std::to_string(i));
        RectOf(row.Owner()).sizeDelta.y = rowHeight;
        if (auto* face = row.targetGraphic.TryGet()) face->color = i == value_ ? rowColor * 0.9f : rowColor;
        if (Label* text = row.Owner().GetComponentInChildren<Label>(true)) {
            text->style = rowStyle;
            text->style.vertical = VerticalAlign::Middle;
            text->color = rowTextColor;
        }
        row.onClick.Add(*this, [this, i] {
            // Closing comes first, so a listener on onValueChanged finds the dropdown no longer
            // expanded.
            Hide();
            SetValue(i);
        });
        if (onRowMade) onRowMade(row.Owner(), i);
    }
    list_ = &list.Owner();
}

void Dropdown::Hide() {
    if (Object* list = list_.TryGet()) Destroy(*list);
    if (Object* blocker = blocker_.TryGet()) Destroy(*blocker);
    // Expanded() is false as soon as this returns, whenever Destroy() takes effect.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker hangs under the topmost parent, so disabling the dropdown alone would leave it
    // covering the screen.
    Hide();
}

}  // namespace engine
