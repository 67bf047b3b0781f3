/*
 * Joins the tutorial to the dashboard's signed-in data: the saved step goes in as the starting
 * index, and the completion callback sends the request that reports the end. Nothing is kept here
 * between the two calls.
 */
#include "progression/tutorial/tutorial_requests.h"

#include "art/sounds/game_sounds.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/frame/string_constants.h"
#include "core/requests/dashboard_manager.h"
#include "core/settings/in_game_notifications.h"
#include "engine/base/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "ui/sound/sound_manager.h"

namespace progression {

void TutorialRequests::GetTutorialDataFromServerInStart() {
    core::DashboardManager& dashboard = core::DashboardManager::instance();
    if (dashboard.isTutorialShown) return;
    TutorialManager* tutorial = TutorialManager::tutorialManagerInstance.TryGet();
    if (tutorial == nullptr) {
        engine::LogError("tutorial: no tutorial in the gameplay scene");
        return;
    }
    // The callback captures nothing and fetches the dashboard again when it runs, so it holds no
    // reference across the whole tutorial.
    tutorial->InitiateTutorial(dashboard.tutorialStep, [] { Get_toUpdateTutorialShownBool(); });
}

void TutorialRequests::Get_toUpdateTutorialShownBool() {
    core::DashboardManager& dashboard = core::DashboardManager::instance();
    // Notification and sound are looked up inside the callback, not captured, and either may be
    // absent without stopping the other.
    dashboard.GetAPIRequestFiringVessaAction(
        APIConst::GET_TUTORIAL_TO_SHOW_BOOL(), dashboard.logInToken, StringConstants::TOKENKEY_ID,
        [](const std::string&) {
            if (auto* notifications = core::InGameNotifications::instance.TryGet()) {
                notifications->ShowNotification("Tutorial Complete", 5.0f);
            }
            if (auto* sound = core::MakeSingleton::Sound()) {
                sound->PlaySound(art::AllGameAudioNames::InGameNotificationSound);
            }
        });
}

}  // namespace progression
