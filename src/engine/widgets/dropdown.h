#pragma once
// A button showing the chosen option; a tap opens the list of options below it, drawn over the rest of its
// screen, and a tap on an option (or outside the list) closes it. Setting the value from code fires
// onValueChanged at once, only on a real change; an index out of range is logged and ignored.

#include <functional>
#include <string>
#include <vector>
#include "engine/scene/copy_map.h"

#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Object;

class Dropdown final : public CloneableComponent<Dropdown, Selectable> {
public:
    // A copied dropdown points at its own copied parts.
    void AfterCopy(const CopyMap& map) override {
        Selectable::AfterCopy(map);
        caption = map.Remap(caption);
    }
    std::uint16_t PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    Handle<Label> caption;
    // The list's look: row height, panel and row colours or sprites, row text.
    float rowHeight = 92.0f;
    int maxVisibleRows = 6;  // more options than this scroll
    Sprite listSprite, rowSprite;
    glm::vec4 listColor{0.1f, 0.14f, 0.25f, 1.0f};
    glm::vec4 rowColor{1.0f, 0.98f, 0.92f, 1.0f};
    glm::vec4 rowTextColor{0.22f, 0.16f, 0.1f, 1.0f};
    TextSettings rowStyle;
    // Heard for each row made, for the kit's own touches.
    std::function<void(Object& row, int index)> onRowMade;

    bool Expanded() const { return list_.Alive(); }
    void Show();
    void Hide();
    Object* ListObject() const { return list_.TryGet(); }

    Event<int> onValueChanged;

    void OnDisable() override;

protected:
    void OnPointer(PointerEventKind kind, const PointerEventData& data) override;

private:
    void UpdateCaption();
    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Object> list_;
    Handle<Object> blocker_;
};

}  // namespace engine
