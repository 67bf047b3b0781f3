#pragma once
// The quest screen: the daily list with its renewal clock, the empire category tabs and an open category,
// and the quest button that animates while something can be claimed. Also the progress and claim requests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/tasks/task.h"
#include "progression/quests/quest_data.h"

namespace engine {
class Animator;
class Label;
class Object;
class ScrollView;
class SocketIoEvent;
}  // namespace engine

namespace core {
class VHSocketManager;
}

namespace progression {

class QuestCatScript;
class QuestScript;

class QuestManager final : public core::BaseManager<QuestManager> {
public:
    std::vector<engine::Handle<QuestScript>> dailyQuests;
    std::vector<engine::Handle<QuestCatScript>> questCat;
    engine::Handle<engine::Object> dailyQuestContent;
    engine::Handle<engine::Object> empireQuestContent;
    engine::Handle<engine::Object> selectedEmpireCategoryContent;
    engine::Handle<engine::Object> empireQuestScrollView;
    engine::Handle<engine::Object> selectedQuestCatagoryScrollView;
    engine::Handle<engine::ScrollView> empireQuestScroll;
    engine::Handle<engine::Animator> questIconAnimator;
    engine::Handle<engine::Label> dailyQuestClockText;
    engine::TaskHandle dailyQuestCor;
    // The quests as the screen knows them; their progress outlives every rebuild of the screen.
    std::vector<std::shared_ptr<QuestStatsUnitData>> quests;

    void Start() override;

    // Builds the daily rows and the category tabs from the table.
    void setQuestData(const QuestStatsData& table);
    // Asks the server's time and restarts the renewal clock from it.
    void setDailyQuestClock();
    engine::Task startDailyClock(std::int64_t stamp);

    void GetUpdatedQuests();
    void GetQuestsRewards(QuestScript& row);

    // The quest button's animation, switched on while something can be claimed.
    void SetQuestIconAnimation(bool on);
    bool QuestIconAnimating() const;
    // The quest with this id among the category tabs' quests, or among the daily rows', or null.
    QuestStatsUnitData* FindCategoryQuest(const std::string& id) const;
    QuestStatsUnitData* FindDailyQuest(const std::string& id) const;

    // The renewal clock's text for the seconds left ("5:3:9").
    static std::string ClockText(std::int64_t secondsLeft);
    // How many one-second waits a clock started at this local time makes before the renewal.
    static std::int64_t WaitsUntilRenewal(std::int64_t stamp);

    // Lets the object registry find quests by id.
    static void FillLookups();
    static void OnQuestReponse(core::VHSocketManager& channel, const engine::SocketIoEvent& event);

    // The answers of the progress and of a claim of `row`.
    void OnUpdatedQuests(const std::string& text);
    void OnQuestReward(const engine::Handle<QuestScript>& row, const std::string& text);

private:
    void OnServerTime(std::int64_t stamp);
    void RefreshCategoryIndicators();
    QuestStatsUnitData* Find(const std::string& id) const;
    void Renew();
};

}  // namespace progression
