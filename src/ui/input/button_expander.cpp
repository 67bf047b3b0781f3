/*
 * Drop derives the new state from expand alone, applies it to the arrow and to each expandee still
 * alive, and then stores it. What the expandees showed before does not matter.
 */
#include "ui/input/button_expander.h"

#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"

namespace ui {
namespace {

// About the view axis: a widget's own rotation, or the object's for anything else.
void TurnArrow(engine::Object& arrow, float degrees) {
    if (auto* rect = arrow.GetComponent<engine::RectTransform>()) {
        // Sets the angle outright instead of adding to it, so repeated folding cannot make the
        // arrow drift.
        rect->rotation = glm::vec3(0.0f, 0.0f, degrees);
        return;
    }
    arrow.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
}

}  // namespace

void ButtonExpander::AfterCopy(const engine::CopyMap& map) {
    for (auto& expandee : expandees) expandee = map.Remap(expandee);
    ChapterNameText = map.Remap(ChapterNameText);
    pageNoText = map.Remap(pageNoText);
}

void ButtonExpander::Drop(engine::Object& arrow) {
    const bool show = !expand;
    TurnArrow(arrow, show ? kFoldedOutDegrees : 0.0f);
    for (const auto& expandee : expandees) {
        if (engine::Object* object = expandee.TryGet()) object->SetActive(show);
    }
    // Stored last: code that runs while the expandees are switched still reads the old state.
    expand = show;
}

}  // namespace ui
