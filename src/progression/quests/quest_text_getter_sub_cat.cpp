/*
 * Keeps and draws one line's name and level; the level has to be set before the name, because the
 * next level's number is written into the name when it is stored.
 */
#include "progression/quests/quest_text_getter_sub_cat.h"

#include "engine/widgets/label.h"

namespace progression {

void QuestTextGetterSubCat::SetSubCatName(const std::string& name) {
    subCatStringName = name;
    // At _questLevel 2 a kept "_X_" becomes "3".
    const std::string next = std::to_string(_questLevel + 1);
    for (std::size_t at = subCatStringName.find("_X_"); at != std::string::npos;
         at = subCatStringName.find("_X_", at + next.size())) {
        subCatStringName.replace(at, 3, next);
    }
}

void QuestTextGetterSubCat::UpdateQuestUI() {
    if (auto* text = subCatText.TryGet()) text->SetText(subCatStringName);
    if (auto* status = statusText.TryGet()) {
        status->SetText(std::to_string(_questLevel) + "/" + std::to_string(totalLevels));
    }
}

}  // namespace progression
