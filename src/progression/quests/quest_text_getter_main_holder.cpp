/*
 * Flips a quest heading between open and closed: the sub-category lines and the arrow are both set
 * from the old isOpen, so the flag is turned over last.
 */
#include "progression/quests/quest_text_getter_main_holder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"
#include "progression/quests/quest_text_getter_sub_cat.h"

namespace progression {

void QuestTextGetterMainHolder::DropDown() {
    for (const auto& line : subCatList) {
        if (auto* shown = line.TryGet()) shown->Owner().SetActive(!isOpen);
    }
    if (auto* arrow = arrowButtonTransform.TryGet()) {
        const float degrees = isOpen ? 0.0f : -90.0f;
        arrow->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    isOpen = !isOpen;
}

}  // namespace progression
