#pragma once
// One empire quest category: a tab listing its quests, with an indicator lit while one of them can be claimed.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/quests/quest_data.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace progression {

class QuestCatScript final : public engine::Component {
public:
    std::string category;
    engine::Handle<engine::Object> questAvailableIndicator;
    engine::Handle<engine::Label> categoryText;
    std::vector<std::shared_ptr<QuestStatsUnitData>> questData;

    // The tab's button: opens the category's rows in place of the tabs.
    void showData();
    // Lights the indicator (and the quest button) when a quest of the tab can be claimed.
    bool anyQuestCompleted();
    void addQuestData(std::shared_ptr<QuestStatsUnitData> quest);
    // Destroys every row of the open category view.
    void clearData();
};

}  // namespace progression
