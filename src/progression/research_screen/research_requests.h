#pragma once
// The research requests: starting a research ("usual", paid in time, or "instant", paid in gold) and, at
// start-up, bringing back the research that runs.

#include <string>

namespace progression {

struct ResearchPostClassUnit;

class ResearchRequests {
public:
    ResearchRequests() = delete;

    // Sends the research that the detail screen offers. On success the answer is handled, the stronghold's
    // totals are worked out again and the research sound plays; a refusal shows the pipeline's popup only.
    static void ResearchPostAPI(const std::string& type);
    // The start-up task: asks for the running research and makes its timer; marks the research manager done.
    static void GetRunningSchedulesOfResearch();
    static void OnRunningSchedules(const std::string& json);
};

}  // namespace progression
