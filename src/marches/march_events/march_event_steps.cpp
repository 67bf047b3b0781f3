/*
 * Small wrappers through which the march pushes reach the scene's managers. Each step looks its
 * manager up anew at every call and does nothing when the lookup gives null, so a push that comes
 * while a scene lacks one drops just that step and the caller's next steps still run. The name and
 * id come from the dashboard without such a check.
 */
#include "marches/march_events/march_event_steps.h"

#include "army/heroes/hero_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "marches/watchtower/watch_tower_manager.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace marches::steps {

void RemoveTimer(const std::string& timerId) {
    if (core::TimeManager* timers = core::TimeManager::instance.TryGet()) timers->DeleteTimerWithID(timerId);
}

void InfoPopup(const std::string& text) {
    if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(text, "OK");
}

void HeroRefresh() {
    if (army::HeroManager* heroes = army::HeroManager::instance.TryGet()) heroes->GetCurrentHero();
}

void MapRefresh() {
    if (world::KingdomObjectHandler* map = world::KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
}

void AttackedLook() {
    if (world::PeaceShieldManager* castle = world::PeaceShieldManager::instance.TryGet()) castle->OnBeingAttacked();
}

void AddWarning(const WatchTowerDataHolder& holder) {
    if (WatchTowerManager* tower = WatchTowerManager::instance.TryGet()) tower->AddNotificationInWatchTower(holder);
}

void RemoveWarning(const std::string& timerId) {
    if (WatchTowerManager* tower = WatchTowerManager::instance.TryGet()) tower->DeleteWatchTowerNotification(timerId);
}

std::string CellText(std::int32_t x, std::int32_t y) { return "X: " + std::to_string(x) + ", Y: " + std::to_string(y); }

// Both return a reference to the dashboard's own string, not a copy, so a caller that keeps it
// would see later changes.
const std::string& MyName() { return core::DashboardManager::instance().userName; }

const std::string& MyId() { return core::DashboardManager::instance().logIn_id; }

}  // namespace marches::steps
