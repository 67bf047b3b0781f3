#pragma once
// A fold-out control, such as a chapter of the research index: its button shows or hides the objects under it
// and turns its arrow. It starts folded in.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace ui {

class ButtonExpander final : public engine::CloneableComponent<ButtonExpander> {
public:
    static constexpr float kFoldedOutDegrees = 90.0f;

    std::vector<engine::Handle<engine::Object>> expandees;
    engine::Handle<engine::Label> ChapterNameText;
    engine::Handle<engine::Label> pageNoText;
    bool expand = false;

    void Awake() override { expand = false; }
    void AfterCopy(const engine::CopyMap& map) override;

    // Folds out (the arrow at 90 degrees, every expandee shown) or back in (0 degrees, hidden).
    void Drop(engine::Object& arrow);
};

}  // namespace ui
