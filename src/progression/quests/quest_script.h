#pragma once
// One quest row: its title, claimed / total levels, a group for each reward shown, and the claim button.

#include <memory>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/quests/quest_data.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace progression {

class QuestScript final : public engine::Component {
public:
    struct RewardGroup {
        engine::Handle<engine::Object> view;
        engine::Handle<engine::Label> text;
    };

    engine::Handle<engine::Label> questTitleText;
    engine::Handle<engine::Label> claimedByTotalText;
    RewardGroup gold, legendCoins, food, wood, stone, ore, silver;
    engine::Handle<engine::Button> claimButton;
    std::shared_ptr<QuestStatsUnitData> callbackData;

    // Title, rewards and claim button from the quest's progress.
    void updateData();
    bool canClaim() const;
    // The claim button: asks the server for one level's reward, from a daily row and an open category's alike.
    void onClaimReward();

    // The row's title for a quest at its claimed level (training quests show their next target).
    static std::string TitleOf(const QuestStatsUnitData& quest);
};

}  // namespace progression
