/*
 * Keeps the quest list, builds its rows and tabs, and carries progress from the server to them.
 * setQuestData replaces the quests with copies of the table, then shares each with a daily row or
 * a category tab. Progress answers are written into those shared objects, whose updateUI redraws
 * the row on show. Claims and socket events both lead to a new progress request, and the daily
 * clock ends in a rebuild, a progress request and a fresh clock. A claim holds its row by handle,
 * since a rebuild can destroy the row before the answer comes.
 */
#include "progression/quests/quest_manager.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/frame/date_time_getter.h"
#include "core/frame/game_manager.h"
#include "core/frame/make_singleton.h"
#include "core/settings/in_game_notifications.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "progression/quests/quest_api.h"
#include "progression/quests/quest_cat_script.h"
#include "progression/quests/quest_script.h"
#include "ui/sound/sound_manager.h"

namespace progression {
namespace {

constexpr std::string_view kClaimableClip = "QuestReady";

void DestroyRow(engine::Object& row) {
    row.SetActive(false);
    engine::GetWorld().Destroy(row);
}

// The daily row's refresh: its claimed / total levels and the rest of the row.
void RefreshDailyRow(const engine::Handle<QuestScript>& handle, QuestStatsUnitData& quest) {
    QuestScript* row = handle.TryGet();
    // A destroyed row can still be reachable while its destruction is pending, so both states end
    // the refresh.
    if (row == nullptr || row->Owner().PendingDestroy()) return;
    if (auto* text = row->claimedByTotalText.TryGet()) {
        text->SetText(std::to_string(quest.updatedQuestStaticData.claimed_level) + " / " +
                      std::to_string(quest.total_level));
    }
    row->updateData();
}

// Midnight's last second of the local day that holds `stamp` (Unix milliseconds), as seconds after `stamp`.
double SecondsToRenewal(std::int64_t stamp) {
    const core::LocalDateTime now = core::DateTimeGetter::unixtoDT(stamp);
    // At 18:30:00 dayPart is 66600, which leaves 86399 - 66600 = 19799 seconds. Within the day's
    // last second the result is zero or, with milliseconds, negative.
    const double dayPart = now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0;
    return 23.0 * 3600.0 + 59.0 * 60.0 + 59.0 - dayPart;
}

}  // namespace

QuestStatsData& QuestStatsData::Shared() {
    static QuestStatsData table;
    return table;
}

void QuestManager::Start() { setQuestData(QuestStatsData::Shared()); }

void QuestManager::setQuestData(const QuestStatsData& table) {
    for (auto& row : dailyQuests) {
        if (auto* shown = row.TryGet()) DestroyRow(shown->Owner());
    }
    dailyQuests.clear();
    for (auto& tab : questCat) {
        if (auto* shown = tab.TryGet()) DestroyRow(shown->Owner());
    }
    questCat.clear();

    // The screen's quests follow the table; a quest it knew keeps its progress.
    std::vector<std::shared_ptr<QuestStatsUnitData>> known;
    known.reserve(table.data.size());
    for (const QuestStatsUnitData& unit : table.data) {
        // Matched by _id, so progress survives a changed table order; a quest the new table lacks
        // is dropped with its progress.
        auto found = std::find_if(quests.begin(), quests.end(), [&unit](const auto& q) { return q->_id == unit._id; });
        auto quest = std::make_shared<QuestStatsUnitData>(unit);
        if (found != quests.end()) quest->updatedQuestStaticData = (*found)->updatedQuestStaticData;
        // A refresh belongs to a row, and this quest has none yet; the daily branch below or an
        // opened category sets it.
        quest->updateUI = nullptr;
        known.push_back(std::move(quest));
    }
    quests = std::move(known);

    auto* game = core::GameManager::GetInstance();
    engine::Object* daily = dailyQuestContent.TryGet();
    engine::Object* tabs = empireQuestContent.TryGet();
    if (game == nullptr || daily == nullptr || tabs == nullptr) {
        engine::LogError("quests: the quest screen is not in the scene");
        return;
    }
    for (const std::shared_ptr<QuestStatsUnitData>& quest : quests) {
        if (quest->category == "DAILYQUEST") {
            engine::Object* made = game->CreateObjectByID(core::GameManager::KEY_QUEST, *daily);
            QuestScript* row = made != nullptr ? made->GetComponent<QuestScript>() : nullptr;
            if (row == nullptr) continue;
            row->callbackData = quest;
            row->updateData();
            dailyQuests.emplace_back(*row);
            engine::Handle<QuestScript> handle(*row);
            quest->updateUI = [handle](QuestStatsUnitData& data) { RefreshDailyRow(handle, data); };
            quest->updateUI(*quest);
            continue;
        }
        // The first quest of a category makes its tab and later ones join it: TRAINING, BUILD,
        // TRAINING gives two tabs, the first with two quests.
        auto same = std::find_if(questCat.begin(), questCat.end(), [&quest](const engine::Handle<QuestCatScript>& t) {
            const QuestCatScript* tab = t.TryGet();
            return tab != nullptr && tab->category == quest->category;
        });
        if (same != questCat.end()) {
            if (auto* tab = same->TryGet()) tab->addQuestData(quest);
            continue;
        }
        engine::Object* made = game->CreateObjectByID(core::GameManager::KEY_QUEST_CAT, *tabs);
        QuestCatScript* tab = made != nullptr ? made->GetComponent<QuestCatScript>() : nullptr;
        if (tab == nullptr) continue;
        tab->category = quest->category;
        tab->addQuestData(quest);
        // Only the copy loses its underscores, because tab->category has to equal quest->category
        // for the search above.
        std::string label = quest->category;
        std::replace(label.begin(), label.end(), '_', ' ');
        if (auto* text = tab->categoryText.TryGet()) text->SetText(label);
        questCat.emplace_back(*tab);
    }
    RefreshCategoryIndicators();
}

void QuestManager::setDailyQuestClock() {
    auto* channel = core::VHSocketManager::instance.TryGet();
    if (channel == nullptr) {
        engine::LogWarning("quests: no channel to ask the server's time for the daily clock");
        return;
    }
    engine::Handle<QuestManager> self(*this);
    channel->UpdateTimeStamps([self](const core::ServerTimeStampUnit& unit) {
        if (auto* owner = self.TryGet()) owner->OnServerTime(unit.servertimestamp);
    });
}

void QuestManager::OnServerTime(std::int64_t stamp) {
    // Only one clock may run, or two would write the same label and each would renew the quests.
    if (dailyQuestCor) StopTask(dailyQuestCor);
    dailyQuestCor = StartTask(startDailyClock(stamp), "dailyQuestClock");
}

std::int64_t QuestManager::WaitsUntilRenewal(std::int64_t stamp) {
    // Counts as the loop in startDailyClock does: a span of 2.5 takes a third wait to be passed,
    // hence the rounding up.
    const double span = SecondsToRenewal(stamp);
    return span <= 0.0 ? 0 : static_cast<std::int64_t>(std::ceil(span));
}

std::string QuestManager::ClockText(std::int64_t secondsLeft) {
    secondsLeft = std::max<std::int64_t>(secondsLeft, 0);
    // The fields aren't padded: for 18189 seconds, 18189 / 3600 = 5, 303 % 60 = 3 and 18189 % 60 =
    // 9.
    return "Quest Renews In: " + std::to_string(secondsLeft / 3600) + ":" + std::to_string(secondsLeft / 60 % 60) +
           ":" + std::to_string(secondsLeft % 60);
}

engine::Task QuestManager::startDailyClock(std::int64_t stamp) {
    const double span = SecondsToRenewal(stamp);
    double count = 0.0;
    // Time is counted in waits, not read from a clock. With a span of 2.5 the label shows 1, 0 and
    // 0 seconds, the last from a negative rest held at zero. A span of zero or less goes straight
    // to the renewal.
    while (count < span) {
        co_await engine::Seconds{1.0};
        count += 1.0;
        const double left = span - count;
        if (auto* text = dailyQuestClockText.TryGet()) {
            text->SetText(ClockText(static_cast<std::int64_t>(std::floor(std::max(left, 0.0)))));
        }
    }
    Renew();
}

void QuestManager::Renew() {
    // The rebuild comes first, so that the progress answer finds the new quests and their
    // refreshes. The clock then asks for the server's time again instead of assuming a full day.
    setQuestData(QuestStatsData::Shared());
    GetUpdatedQuests();
    setDailyQuestClock();
}

void QuestManager::GetUpdatedQuests() {
    responseData = engine::Bind(*this, &QuestManager::OnUpdatedQuests);
    GetData(APIConst::GET_UPDATED_QUESTS());
}

QuestStatsUnitData* QuestManager::Find(const std::string& id) const {
    // The object registry searches every list that holds records by id, the quests among them.
    if (const auto* game = core::GameManager::GetInstance()) {
        const std::any found = game->findObjectByID(id);
        // The registry's answer is final when there is a game manager; the direct search serves
        // only without one. The cast gives null for an empty any or another type, so FillLookups
        // has to store exactly QuestStatsUnitData*.
        if (const auto* quest = std::any_cast<QuestStatsUnitData*>(&found)) return *quest;
        return nullptr;
    }
    if (QuestStatsUnitData* quest = FindCategoryQuest(id)) return quest;
    return FindDailyQuest(id);
}

void QuestManager::OnUpdatedQuests(const std::string& text) {
    QuestData::UpdatedQuest::RootObject answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("quests: the progress could not be read");
        return;
    }
    // Stopped before the records are applied, because the row refreshes and the category check
    // below start it again if anything is claimable. Stopping it afterwards would silence a quest
    // that is ready.
    SetQuestIconAnimation(false);
    for (const QuestData::UpdatedQuest::Datum& record : answer.data) {
        QuestStatsUnitData* quest = Find(record.quest_id);
        if (quest == nullptr) {
            engine::LogWarning("quests: progress for quest {} that the screen doesn't show", record.quest_id);
            continue;
        }
        UpdatedQuestStaticData& progress = quest->updatedQuestStaticData;
        progress.level = record.level;
        progress.claimed_level = record.claimed_level;
        progress.status = record.status;
        progress.user_id = record.user_id;
        progress.quest_id = record.quest_id;
        // Empty for a category quest whose tab hasn't been opened; its new progress then shows
        // through the tab's indicator alone.
        if (quest->updateUI) {
            // The refresh may replace itself (a row made anew); run a copy.
            auto refresh = quest->updateUI;
            refresh(*quest);
        }
    }
    RefreshCategoryIndicators();
}

void QuestManager::GetQuestsRewards(QuestScript& row) {
    if (row.callbackData == nullptr) {
        engine::LogError("quests: a claim from a row without a quest");
        return;
    }
    engine::Handle<QuestScript> handle(row);
    responseData = engine::BindTo(*this, [this, handle](const std::string& text) { OnQuestReward(handle, text); });
    GetData(APIConst::GET_QUEST_REWARD(row.callbackData->_id));
}

void QuestManager::OnQuestReward(const engine::Handle<QuestScript>& handle, const std::string& text) {
    QuestRewardResponseData answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("quests: the claim's answer could not be read");
        return;
    }
    GetUpdatedQuests();
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::QuestClaimedSound);
    QuestScript* row = handle.TryGet();
    if (row == nullptr) {
        engine::LogWarning("quests: the claimed row is gone");
        RefreshCategoryIndicators();
        return;
    }
    // Done while the row is alive, as the handles are compared by the object they reach. A row of
    // an open category matches none, and nothing is erased.
    std::erase_if(dailyQuests, [row](const engine::Handle<QuestScript>& daily) { return daily.TryGet() == row; });
    // Counts the claim locally: with 3 levels reached, 1 claimed becomes 2 and the tab stays lit,
    // while 2 becomes 3 and this quest no longer lights it. A progress answer assigns the level
    // rather than adding to it, so the claim isn't counted twice.
    if (row->callbackData != nullptr) row->callbackData->updatedQuestStaticData.claimed_level += 1;
    DestroyRow(row->Owner());
    RefreshCategoryIndicators();
}

void QuestManager::RefreshCategoryIndicators() {
    for (auto& tab : questCat) {
        if (auto* shown = tab.TryGet()) shown->anyQuestCompleted();
    }
}

QuestStatsUnitData* QuestManager::FindCategoryQuest(const std::string& id) const {
    for (const auto& tab : questCat) {
        const QuestCatScript* shown = tab.TryGet();
        if (shown == nullptr) continue;
        for (const auto& quest : shown->questData) {
            if (quest->_id == id) return quest.get();
        }
    }
    return nullptr;
}

// Searches by live rows, so a daily quest whose row was claimed away isn't found until
// setQuestData makes its row anew.
QuestStatsUnitData* QuestManager::FindDailyQuest(const std::string& id) const {
    for (const auto& row : dailyQuests) {
        const QuestScript* shown = row.TryGet();
        if (shown != nullptr && shown->callbackData != nullptr && shown->callbackData->_id == id) {
            return shown->callbackData.get();
        }
    }
    return nullptr;
}

void QuestManager::SetQuestIconAnimation(bool on) {
    auto* animator = questIconAnimator.TryGet();
    if (animator == nullptr) return;
    if (on) {
        animator->Play(kClaimableClip);
    } else {
        animator->Stop();
        if (engine::Object* icon = animator->Owner().Find("Icon")) icon->SetLocalScale(glm::vec3(1.0f));
    }
}

bool QuestManager::QuestIconAnimating() const {
    const auto* animator = questIconAnimator.TryGet();
    return animator != nullptr && animator->IsPlaying();
}

void QuestManager::FillLookups() {
    auto& lookups = core::GameManager::hooks().lookups;
    // The screen is looked up at each call, so the entry can be filled before it exists and can
    // outlive it. Not found gives an empty any, since one holding a null pointer would still count
    // as having a value.
    lookups[static_cast<std::size_t>(core::ObjectLookup::QuestCategories)] = [](const std::string& id) -> std::any {
        const QuestManager* screen = instance.TryGet();
        QuestStatsUnitData* quest = screen != nullptr ? screen->FindCategoryQuest(id) : nullptr;
        return quest != nullptr ? std::any(quest) : std::any();
    };
    lookups[static_cast<std::size_t>(core::ObjectLookup::DailyQuests)] = [](const std::string& id) -> std::any {
        const QuestManager* screen = instance.TryGet();
        QuestStatsUnitData* quest = screen != nullptr ? screen->FindDailyQuest(id) : nullptr;
        return quest != nullptr ? std::any(quest) : std::any();
    };
}

void QuestManager::OnQuestReponse(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    core::VHSocketManager::LogHandler("OnQuestReponse", &event);
    // The event itself is only logged; the levels come from the progress request. With no screen
    // the notification and sound still go out.
    if (auto* screen = instance.TryGet()) screen->GetUpdatedQuests();
    if (auto* notifications = core::InGameNotifications::instance.TryGet()) {
        notifications->ShowNotification("Quest Complete", 5.0f);
    }
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::InGameNotificationSound);
}

}  // namespace progression
