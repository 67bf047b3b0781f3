/*
 * Turns the two shield pushes into changes on the map. The shield-up push reads nothing from its
 * event and only has the map handler update its resources. The shield-end push parses its first
 * argument, takes down the local signs of the shield and asks for the same update last. Scene
 * objects are reached through handles tested at each use, so a step whose target is gone is
 * skipped.
 */
#include "world/peace_shield/peace_shield_events.h"

#include <string>

#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_objects/castle_script.h"
#include "world/peace_shield/peace_shield_manager.h"
#include "world/peace_shield/peace_shield_records.h"

namespace world {

void PeaceShieldEvents::PeaceShieldOnForUser(core::VHSocketManager& channel, const engine::SocketIoEvent& event) {
    (void)channel;
    (void)event;
    if (auto* map = KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
}

void PeaceShieldEvents::PeaceShieldOffForUser(core::VHSocketManager& channel, const engine::SocketIoEvent& event) {
    (void)channel;
    const auto ended = PeacheShieldData::PeaceShieldOffRootObject::parse(event.Arg(0));
    KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    // The own castle's object, only while it still stands on the own cell: the pool may have handed it on.
    if (engine::Object* castle = map != nullptr ? map->myCastleGameObject.TryGet() : nullptr) {
        // Both positions go through the same conversion, so they are compared as cells and not as
        // raw points.
        const bool onOwnCell = KingdomInputUI::GetCoordinateByPosition(castle->WorldPosition()) ==
                               KingdomInputUI::GetCoordinateByPosition(map->myCastle);
        auto* script = castle->GetComponentInChildren<CastleScript>(true);
        if (onOwnCell && script != nullptr) {
            if (engine::Object* dome = script->peaceShield.TryGet()) dome->SetActive(false);
            script->isPeaceShieldAcitve = false;
        }
    }
    // The countdown goes only when the push names the logged-in player, and it is found by the
    // timer id the push carries.
    if (ended.user_id == core::DashboardManager::instance().logIn_id) {
        if (auto* time = core::TimeManager::instance.TryGet()) time->ClearTimerMaster(ended.timer_id);
    }
    if (auto* ambience = PeaceShieldManager::instance.TryGet()) ambience->PeaceShieldOff();
    if (map != nullptr) map->UpdateResources();
}

}  // namespace world
