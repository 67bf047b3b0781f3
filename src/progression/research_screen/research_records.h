#pragma once
// What the research screen sends and reads: the research it offers, the answer to a research request and the
// running research restored at start-up.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace progression {

// The research that the detail screen offers.
struct ResearchPostClassUnit {
    std::string level_id;
    std::string chapter_id;
    std::string lesson_id;
    std::string title;  // as in the table, with its underscores
    std::int32_t level = 0;
    std::string plot_id;
};

struct ResearchScheduledResponseUnit {
    std::int32_t level = 0;
    std::int64_t total_time = 0;
    std::int64_t execution_time = 0;
    std::int32_t state = 0;
    std::string Created_date;
    std::string _id;  // the research timer's identifier
    std::string user_id;
    std::string key;
    std::string chapter_id;
    std::string lesson_id;
    std::string level_id;
    std::string plot_id;
};
VH_JSON_FIELDS(ResearchScheduledResponseUnit, level, total_time, execution_time, state, Created_date, _id, user_id, key,
               chapter_id, lesson_id, level_id, plot_id)

// "api/auth/updateresearch".
struct ResearchScheduledResponse {
    bool success = false;
    std::string message;
    ResearchScheduledResponseUnit data;
};
VH_JSON_FIELDS(ResearchScheduledResponse, success, message, data)

struct RunningResearchSchedulesDataUnit {
    std::int32_t level = 0;
    std::int64_t total_time = 0;
    std::int64_t execution_time = 0;
    bool is_helped = false;
    std::int32_t state = 0;
    std::string Created_date;
    std::string _id;  // the timer's identifier
    std::string user_id;
    std::string key;
    std::string chapter_id;
    std::string lesson_id;
    std::string level_id;
    std::string plot_id;
    std::int32_t helped_count = 0;
};
VH_JSON_FIELDS(RunningResearchSchedulesDataUnit, level, total_time, execution_time, is_helped, state, Created_date, _id,
               user_id, key, chapter_id, lesson_id, level_id, plot_id, helped_count)

// "api/auth/getallrunnngresearches" (the server's spelling).
struct RunningResearchSchedulesData {
    bool success = false;
    std::string message;
    std::vector<RunningResearchSchedulesDataUnit> data;
};
VH_JSON_FIELDS(RunningResearchSchedulesData, success, message, data)

}  // namespace progression
