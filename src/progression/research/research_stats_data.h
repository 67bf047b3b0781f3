#pragma once
// The research table as the client reads it: chapters of lessons, each lesson a run of levels grouped in tiers.
// A level's entry is addressed by its place in `level_specifics` (place p is level p + 1), never by its `level`.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace progression {

struct ResearchLevelSpecific {
    std::string _id;  // sent as "level_id"
    std::int32_t level = 0;
    std::int64_t stone = 0;
    std::int64_t ore = 0;
    std::int64_t food = 0;
    std::int64_t wood = 0;
    std::int64_t silver = 0;
    std::int64_t gold = 0;  // the price of researching the level at once
    std::int64_t time = 0;  // seconds, before reductions
    std::string required_building;
    std::string required_building_level;
    std::int64_t xp = 0;
    std::int64_t power = 0;
    std::int32_t level_effect = 0;  // percent, while this is the lesson's level
    std::string description;
};
VH_JSON_FIELDS(ResearchLevelSpecific, _id, level, stone, ore, food, wood, silver, gold, time, required_building,
               required_building_level, xp, power, level_effect, description)

// The player's level of a lesson; not in the file.
struct UpdatedResearchValue {
    std::int32_t researchLevel = 0;
};

struct Lessondata {
    std::string _id;  // "lesson_id"
    std::string chapter_id;
    std::string title;  // the name of a ResearchLesson
    std::int32_t total_tiers = 1;
    std::int32_t level_per_tier = 1;
    std::vector<ResearchLevelSpecific> level_specifics;
    UpdatedResearchValue updatedResearchValue;
};
VH_JSON_FIELDS(Lessondata, _id, chapter_id, title, total_tiers, level_per_tier, level_specifics)

struct Researchdata {
    std::string _id;  // "chapter_id"
    std::string chapter_name;
    std::vector<Lessondata> lessondata;
};
VH_JSON_FIELDS(Researchdata, _id, chapter_name, lessondata)

struct ResearchStatsData {
    std::vector<Researchdata> data;

    // The table of the run, read by the static-data phase and kept across scene loads.
    static ResearchStatsData& Shared();
};
VH_JSON_FIELDS(ResearchStatsData, data)

// The player's levels, as "api/auth/getuserresearch" gives them.
struct ResearchUpdateDataUnit {
    std::int32_t level = 0;
    std::string chapter_id;
    std::string lesson_id;
    std::string level_id;
};
VH_JSON_FIELDS(ResearchUpdateDataUnit, level, chapter_id, lesson_id, level_id)

struct ResearchUpdateData {
    bool success = false;
    std::string message;
    std::vector<ResearchUpdateDataUnit> totaldata;
};
VH_JSON_FIELDS(ResearchUpdateData, success, message, totaldata)

}  // namespace progression
