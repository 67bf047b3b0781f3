/*
 * Looks up a label below its own object and writes values to it. The lookup runs on waking and
 * again on a write that finds no label, so a value may come before Awake.
 */
#include "ui/text/assign_text.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ui {

void AssignText::Awake() { FindText(); }

void AssignText::FindText() {
    const engine::Object* level = &Owner();
    for (int depth = 0; depth < 3; ++depth) {
        if (level->ChildCount() == 0) {
            engine::LogWarning("'{}' has no text three levels down; its values are not shown", Owner().Path());
            return;
        }
        level = &level->Child(0);
    }
    textComp = level->GetComponent<engine::Label>();
    if (!textComp) engine::LogWarning("'{}' holds no text widget where its value goes", level->Path());
}

void AssignText::AssignTextValue(std::string_view value) {
    if (!textComp) FindText();  // a row filled while hidden has not woken yet
    // Tested again because the lookup may have failed; the next value then tries afresh.
    if (engine::Label* label = textComp.TryGet()) {
        label->SetText(value);
    } else {
        engine::LogWarning("a value for '{}' has no label to go to", Owner().Path());
    }
}

}  // namespace ui
