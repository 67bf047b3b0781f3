/*
 * Logs the two VIP socket pushes and hands them to the live VIPManager, reading an update into a
 * VIPResponse first. A push that arrives while there is no manager is dropped.
 */
#include "progression/vip/vip_events.h"

#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "progression/vip/vip_manager.h"
#include "progression/vip/vip_stats_data.h"

namespace progression {

void VipEvents::OnVipUpdate(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    core::VHSocketManager::LogHandler("OnVipUpdate", &event);
    VIPResponse update;
    if (!event.ReadArg(0, update)) {
        engine::LogError("vip: an update push could not be read");
        return;
    }
    if (auto* vip = VIPManager::instance.TryGet()) vip->OnVipUpdate(update);
}

void VipEvents::VipExpired(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    core::VHSocketManager::LogHandler("VipExpired", &event);
    // No argument is read here: the push arriving is the whole message.
    if (auto* vip = VIPManager::instance.TryGet()) vip->VipExpired();
}

}  // namespace progression
