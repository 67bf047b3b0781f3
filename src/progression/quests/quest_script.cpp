/*
 * Draws one quest row from the quest it shares through callbackData and passes a press of the
 * claim button to the quest manager. updateData can be run again to redraw from the current
 * progress; the claimed / total text is left to the quest's updateUI, which calls updateData in
 * turn. A row with no quest draws nothing and can't be claimed.
 */
#include "progression/quests/quest_script.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "progression/quests/quest_manager.h"
#include "ui/text/shn_converter.h"

namespace progression {
namespace {

std::string Spaced(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

void ShowReward(const QuestScript::RewardGroup& group, std::int64_t amount) {
    // Zero or less hides the whole group, so the text needs no update then.
    if (auto* view = group.view.TryGet()) view->SetActive(amount > 0);
    if (auto* text = group.text.TryGet(); text != nullptr && amount > 0) {
        text->SetText(ui::SHNConverter::GetShorthandNotation(amount));
    }
}

}  // namespace

std::string QuestScript::TitleOf(const QuestStatsUnitData& quest) {
    std::string title = Spaced(quest.quest_type);
    if (quest.category != "TRAINING") return title;
    const TrainingQuestXValues& x = quest.training_quest_x_values;
    const std::array<std::int32_t, 6> targets{x.X1, x.X2, x.X3, x.X4, x.X5, x.X6};
    const std::int32_t claimed = quest.updatedQuestStaticData.claimed_level;
    // The claimed level picks the target: at 0 the title ends in X1, at 5 in X6. The range check
    // keeps the index inside the array.
    if (claimed >= 0 && claimed <= 5) return title + " " + std::to_string(targets[static_cast<std::size_t>(claimed)]);
    if (claimed == 6) return title + "Completed";
    return title;
}

bool QuestScript::canClaim() const {
    return callbackData != nullptr &&
           callbackData->updatedQuestStaticData.claimed_level < callbackData->updatedQuestStaticData.level;
}

void QuestScript::updateData() {
    if (callbackData == nullptr) return;
    const QuestStatsUnitData& quest = *callbackData;
    if (auto* title = questTitleText.TryGet()) title->SetText(TitleOf(quest));
    const QuestRewardsData& reward = quest.quest_rewards_data;
    ShowReward(gold, reward.gold);
    ShowReward(legendCoins, reward.legent_coins);
    ShowReward(food, reward.food);
    ShowReward(wood, reward.wood);
    ShowReward(stone, reward.stone);
    ShowReward(ore, reward.ore);
    ShowReward(silver, reward.silver);
    const bool claimable = canClaim();
    if (auto* button = claimButton.TryGet()) button->SetInteractable(claimable);
    // A row only starts the animation, since another row may still be claimable; OnUpdatedQuests
    // stops it. The playing check keeps each further row from starting the clip over.
    if (auto* screen = QuestManager::instance.TryGet(); screen != nullptr && claimable) {
        if (!screen->QuestIconAnimating()) screen->SetQuestIconAnimation(true);
    }
}

void QuestScript::onClaimReward() {
    auto* screen = QuestManager::instance.TryGet();
    if (screen == nullptr) {
        engine::LogError("quests: a claim with no quest screen in the scene");
        return;
    }
    screen->GetQuestsRewards(*this);
}

}  // namespace progression
