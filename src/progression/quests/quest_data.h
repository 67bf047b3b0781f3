#pragma once
// The quest table and the player's progress on it. Each quest has levels; the server counts the levels reached
// and the levels claimed, and grants one level's reward per claim.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace progression {

struct QuestRewardsData {
    std::int64_t food = 0;
    std::int64_t stone = 0;
    std::int64_t wood = 0;
    std::int64_t ore = 0;
    std::int64_t silver = 0;
    std::int64_t gold = 0;
    std::int64_t legent_coins = 0;
    std::int64_t quests_power = 0;
    std::int64_t hero_xp = 0;
};
VH_JSON_FIELDS(QuestRewardsData, food, stone, wood, ore, silver, gold, legent_coins, quests_power, hero_xp)

// The targets shown in a training quest's title, one for each claimed level 0 to 5.
struct TrainingQuestXValues {
    std::int32_t X1 = 0, X2 = 0, X3 = 0, X4 = 0, X5 = 0, X6 = 0;
};
VH_JSON_FIELDS(TrainingQuestXValues, X1, X2, X3, X4, X5, X6)

// The player's progress on one quest: it can be claimed while fewer levels are claimed than reached.
struct UpdatedQuestStaticData {
    std::int32_t level = 0;
    std::int32_t claimed_level = 0;
    std::int32_t status = 0;
    std::string user_id;
    std::string quest_id;
};

struct QuestStatsUnitData {
    std::int32_t total_level = 0;
    QuestRewardsData quest_rewards_data;
    std::string _id;
    std::string quest_type;
    std::string category;
    TrainingQuestXValues training_quest_x_values;

    // Kept by the client: the progress, and the refresh of the row that shows this quest now.
    UpdatedQuestStaticData updatedQuestStaticData;
    std::function<void(QuestStatsUnitData&)> updateUI;
};
VH_JSON_FIELDS(QuestStatsUnitData, total_level, quest_rewards_data, _id, quest_type, category, training_quest_x_values)

struct QuestStatsData {
    std::vector<QuestStatsUnitData> data;
    // The table as downloaded or read from the local copy.
    static QuestStatsData& Shared();
};
VH_JSON_FIELDS(QuestStatsData, data)

namespace QuestData::UpdatedQuest {

struct Datum {
    std::int32_t level = 0;
    std::int32_t claimed_level = 0;
    std::int32_t status = 0;
    std::string _id;
    std::string user_id;
    std::string quest_id;
    std::string quest_category;
};
VH_JSON_FIELDS(Datum, level, claimed_level, status, _id, user_id, quest_id, quest_category)

struct RootObject {
    bool success = false;
    std::string message;
    std::vector<Datum> data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace QuestData::UpdatedQuest

struct QuestRewardResponseData {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(QuestRewardResponseData, success, message)

}  // namespace progression
