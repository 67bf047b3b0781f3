/*
 * Collects the quests of one category and, when the tab is opened, swaps the tab list for rows
 * built from them. Each row shares its quest with questData, and the quest holds the closure that
 * refreshes the row, so progress written to the quest reaches the screen through updateUI. The
 * containers shown belong to the quest manager, which is looked up anew in each method that needs
 * it.
 */
#include "progression/quests/quest_cat_script.h"

#include <vector>

#include "core/frame/game_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_script.h"

namespace progression {

void QuestCatScript::addQuestData(std::shared_ptr<QuestStatsUnitData> quest) {
    // Null is dropped here because the loops over questData dereference each entry unchecked.
    if (quest != nullptr) questData.push_back(std::move(quest));
}

void QuestCatScript::clearData() {
    auto* screen = QuestManager::instance.TryGet();
    engine::Object* content = screen != nullptr ? screen->selectedEmpireCategoryContent.TryGet() : nullptr;
    if (content == nullptr) return;
    // The rows are gathered first so the child list isn't walked while its members are being
    // destroyed.
    std::vector<engine::Object*> rows;
    for (engine::Object& child : content->Children()) rows.push_back(&child);
    for (engine::Object* row : rows) {
        row->SetActive(false);
        engine::GetWorld().Destroy(*row);
    }
}

void QuestCatScript::showData() {
    auto* screen = QuestManager::instance.TryGet();
    auto* game = core::GameManager::GetInstance();
    if (screen == nullptr || game == nullptr) {
        engine::LogError("quests: a category was opened with no quest screen in the scene");
        return;
    }
    if (auto* tabs = screen->empireQuestScroll.TryGet()) tabs->SetNormalizedPosition({0.0f, 1.0f});
    clearData();
    if (auto* tabs = screen->empireQuestScrollView.TryGet()) tabs->SetActive(false);
    if (auto* open = screen->selectedQuestCatagoryScrollView.TryGet()) open->SetActive(true);
    engine::Object* content = screen->selectedEmpireCategoryContent.TryGet();
    const core::Prefab* prefab = game->GetPrefabByID(core::GameManager::KEY_QUEST);
    if (content == nullptr || prefab == nullptr) {
        engine::LogError("quests: no place or template for the rows of category {}", category);
        return;
    }
    for (const std::shared_ptr<QuestStatsUnitData>& quest : questData) {
        engine::Object* made = game->CreateObjectByID(prefab->id, *content);
        QuestScript* row = made != nullptr ? made->GetComponent<QuestScript>() : nullptr;
        if (row == nullptr) continue;
        if (auto* title = row->questTitleText.TryGet()) title->SetText(QuestScript::TitleOf(*quest));
        row->callbackData = quest;
        engine::Handle<QuestScript> handle(*row);
        engine::Handle<engine::Object> place(*content);
        // The closure holds handles, not pointers, since it stays in the quest after the row is
        // destroyed; a dead or dying row ends it early. The quest comes in as an argument, because
        // capturing its shared_ptr in its own member would keep it alive. Opening the tab again
        // overwrites the closure.
        quest->updateUI = [handle, place](QuestStatsUnitData& data) {
            QuestScript* shown = handle.TryGet();
            if (shown == nullptr || shown->Owner().PendingDestroy()) return;
            if (auto* parent = place.TryGet(); parent != nullptr && shown->Owner().Parent() != parent) {
                shown->Owner().SetParent(parent, false);
            }
            const UpdatedQuestStaticData& progress = data.updatedQuestStaticData;
            if (auto* button = shown->claimButton.TryGet()) {
                button->SetInteractable(progress.claimed_level < progress.level);
            }
            if (auto* text = shown->claimedByTotalText.TryGet()) {
                text->SetText(std::to_string(progress.claimed_level) + " / " + std::to_string(data.total_level));
            }
            shown->updateData();
        };
        // The first run fills the new row at once, without waiting for progress from the server.
        quest->updateUI(*quest);
    }
}

bool QuestCatScript::anyQuestCompleted() {
    // Off first, so a tab whose last reward was claimed goes dark; one quest with 2 levels claimed
    // of 3 reached lights it again and ends the search.
    if (auto* indicator = questAvailableIndicator.TryGet()) indicator->SetActive(false);
    for (const std::shared_ptr<QuestStatsUnitData>& quest : questData) {
        const UpdatedQuestStaticData& progress = quest->updatedQuestStaticData;
        if (progress.claimed_level >= progress.level) continue;
        if (auto* indicator = questAvailableIndicator.TryGet()) indicator->SetActive(true);
        if (auto* screen = QuestManager::instance.TryGet(); screen != nullptr && !screen->QuestIconAnimating()) {
            screen->SetQuestIconAnimation(true);
        }
        return true;
    }
    // The quest button is left as it is, since another tab or a daily row may still have something
    // to claim.
    return false;
}

}  // namespace progression
