/*
 * Sends the chosen research to the server and, at start-up, turns the server's list of running
 * research into a timer. Both paths end at the live ResearchScreen, which handles the answer or
 * builds the timer data. The start-up path has two steps: GetRunningSchedulesOfResearch registers
 * OnRunningSchedules with the research manager, then starts the fetch that leads to it. Nothing is
 * kept here between calls.
 */
#include "progression/research_screen/research_requests.h"

#include "city/buildings/building_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/frame/make_singleton.h"
#include "core/frame/string_constants.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/research_api.h"
#include "progression/research/research_manager.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_api.h"
#include "ui/sound/sound_manager.h"

namespace progression {
namespace {

// Works on its own copy, so the caller's title keeps its underscores: "Iron_Tools" comes back as
// "Iron Tools".
std::string Spaced(std::string title) {
    for (char& c : title) {
        if (c == '_') c = ' ';
    }
    return title;
}

}  // namespace

void ResearchRequests::ResearchPostAPI(const std::string& type) {
    ResearchScreen* screen = ResearchScreen::instance.TryGet();
    if (screen == nullptr) {
        engine::LogError("research: no research screen to send a research from");
        return;
    }
    const ResearchPostClassUnit& chosen = screen->currentlySelectedRsearchPostClassUnitData;
    const engine::WebForm form{
        {"level_id", chosen.level_id}, {"chapter_id", chosen.chapter_id},       {"lesson_id", chosen.lesson_id},
        {"title", chosen.title},       {"level", std::to_string(chosen.level)}, {"type", type},
        {"plot_id", chosen.plot_id}};
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The answer can come after the screen is gone, so the callback holds a handle and not a
    // pointer. With no screen left, the boosts and the sound are skipped too.
    const engine::Handle<ResearchScreen> owner(*screen);
    pipeline.SendRequestMaster(APIConst::UPDATE_RESEARCH(), StringConstants::TOKENKEY_ID, pipeline.logInToken, form,
                               [owner, type](const std::string& answer) {
                                   ResearchScreen* live = owner.TryGet();
                                   if (live == nullptr) return;
                                   live->OnResearchScheduled(answer, type);
                                   if (auto* stronghold = city::StrongholdManagerDeux::instance.TryGet())
                                       stronghold->RefreshActiveBoosts();
                                   if (auto* sound = core::MakeSingleton::Sound())
                                       sound->PlaySound(art::AllGameAudioNames::ResearchBeginSound);
                               });
}

void ResearchRequests::GetRunningSchedulesOfResearch() {
    ResearchManager* research = ResearchManager::instance.TryGet();
    if (research == nullptr) return;
    // The handler is set before the fetch starts, so the answer cannot reach an earlier one.
    research->responseData = &ResearchRequests::OnRunningSchedules;
    research->GetData(APIConst::GET_ALL_RUNNING_RESEARCHES());
}

void ResearchRequests::OnRunningSchedules(const std::string& json) {
    RunningResearchSchedulesData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("research: the running research could not be read");
        return;
    }
    // An empty list means that no research runs, which is no error. Otherwise only the first
    // record is used, so one answer makes at most one timer.
    if (answer.data.empty()) return;
    const RunningResearchSchedulesDataUnit& unit = answer.data.front();
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // The identifier check keeps a repeated answer from adding the same timer twice. A record
    // whose two times are equal, such as 600 and 600, gets no timer.
    if (timers == nullptr || timers->ContainsTimerID(unit._id) || unit.execution_time == unit.total_time) return;
    ResearchManager* research = ResearchManager::instance.TryGet();
    LessonUIData* page =
        research != nullptr ? research->GetResearchLevelSpecificList(unit.chapter_id, unit.lesson_id) : nullptr;
    if (page == nullptr) return;
    // The Academy is the player's own, whatever plot the record names.
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    // A missing city gives an empty list, so it ends in the same logged branch as a city without
    // an Academy.
    const std::vector<std::string> academies =
        city != nullptr ? city->GetPlotIDListForBuildingID("Academy") : std::vector<std::string>();
    if (academies.empty()) {
        engine::LogError("research: {} runs, but the city has no Academy to run it in; no timer is made", unit._id);
        return;
    }
    ResearchScreen* screen = ResearchScreen::instance.TryGet();
    if (screen == nullptr) return;
    // The level comes from the lesson's page and not from the record: a page at level 3 gives a
    // timer for level 4.
    auto timer = screen->GetAcademyTimerData(page->lessonData.updatedResearchValue.researchLevel + 1,
                                             Spaced(page->lessonData.title), unit.chapter_id, unit.lesson_id,
                                             unit.total_time, unit.execution_time, unit._id, academies.front(),
                                             unit.helped_count, unit.is_helped);
    if (timer != nullptr) timers->AddTimerMaster(timer);
}

}  // namespace progression
