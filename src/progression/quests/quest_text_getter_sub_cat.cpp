#include "progression/quests/quest_text_getter_sub_cat.h"

#include "engine/widgets/label.h"

namespace progression {

void QuestTextGetterSubCat::SetSubCatName(const std::string& name) {
    subCatStringName = name;
    if (const std::size_t at = name.find("_X_"); at != std::string::npos) {
        subCatStringName.replace(at, 3, std::to_string(_questLevel + 1));
    }
}

void QuestTextGetterSubCat::UpdateQuestUI() {
    if (auto* text = subCatText.TryGet()) text->SetText(subCatStringName);
    if (auto* status = statusText.TryGet()) {
        status->SetText(std::to_string(_questLevel) + "/" + std::to_string(totalLevels));
    }
}

}  // namespace progression
