/*
 * Fetches the graveyard's list for one user, keeps the last readable answer and hands it to the
 * graveyard on screen. The done flag is cleared before the request and set once its answer was
 * handled. An unreadable answer leaves the kept list as it was.
 */
#include "army/graveyard/graveyard_requests.h"

#include <any>

#include "army/graveyard/graveyard.h"
#include "army/graveyard/graveyard_api.h"
#include "core/frame/game_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"

namespace army {

void GraveyardRequests::GetGraveyard(const std::string& userid) {
    getsetDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::GET_GRAVEYARD_URL(userid), pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [](const std::string& json) {
                            OnGraveyard(json);
                            getsetDone = true;
                        });
}

void GraveyardRequests::OnGraveyard(const std::string& json) {
    GraveyardInfo::RootObject answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("Graveyard: an unreadable answer; skipped");
        return;
    }
    // Stored before the screen is looked for, so the list is kept even when there is no graveyard
    // to show it.
    graveYardData = std::move(answer);
    if (Graveyard::graveyards.empty()) return;
    const core::GameManager* registry = core::GameManager::GetInstance();
    const std::any found =
        registry != nullptr ? registry->findObjectByID(std::string(core::GameManager::KEY_GRAVEYARD)) : std::any{};
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing.
    Graveyard* const* graveyard = std::any_cast<Graveyard*>(&found);
    if (graveyard == nullptr || *graveyard == nullptr) {
        engine::Log("Opps Graveyard Not Found :(");
        return;
    }
    (*graveyard)->onSetData(graveYardData);
}

}  // namespace army
