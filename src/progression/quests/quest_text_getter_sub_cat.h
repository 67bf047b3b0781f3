#pragma once
// One line of a quest sub-category drop-down: its name (with "_X_" standing for the next level) and
// "level/total".

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace progression {

class QuestTextGetterSubCat final : public engine::Component {
public:
    std::string subCatID;
    std::string catID;
    engine::Handle<engine::Label> subCatText;
    engine::Handle<engine::Label> statusText;
    std::string subCatStringName;
    int totalLevels = 0;
    int _questLevel = 0;

    // Keeps the name, with every "_X_" in it replaced by the next level's number.
    void SetSubCatName(const std::string& name);
    void UpdateTotalLevelsAndHoldingCap(int total) { totalLevels = total; }
    void SetTierData(int parentLevel) { _questLevel = parentLevel; }
    void SetTierDataLocally() { ++_questLevel; }
    // Shows the name and "level/total".
    void UpdateQuestUI();
};

}  // namespace progression
