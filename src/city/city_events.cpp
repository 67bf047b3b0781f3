/*
 * Takes the city's socket events, reads the first argument and passes the result to the resource
 * or building manager. Two records live in function statics, so they outlast the events and are
 * shared by whoever asks for them. A missing manager ends the handling of that event without
 * stopping the channel.
 */
#include "city/city_events.h"

#include <string>

#include "city/buildings/building_manager.h"
#include "city/resources/resource_manager.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "ui/sound/sound_manager.h"

namespace city {

GetResourceUnit& CityEvents::userProperties() {
    static GetResourceUnit kept;
    return kept;
}

SocketInfoBuildings& CityEvents::socketInfoBuilding() {
    static SocketInfoBuildings kept;
    return kept;
}

void CityEvents::UpdateResources(core::VHSocketManager& /*channel*/, const engine::SocketIoEvent& event) {
    // Reads into the kept record itself, which therefore stays updated even when no resource
    // manager is there to take it.
    if (!engine::ReadJson(event.Arg(0), userProperties())) {
        engine::LogError("getresources: a record that does not read; skipped");
        return;
    }
    ResourceManager* resources = ResourceManager::instance.TryGet();
    if (resources == nullptr) {
        engine::LogWarning("getresources: no resource manager; skipped");
        return;
    }
    resources->UpdateResourcesFromSocket(userProperties());
}

void CityEvents::AfterBuildingComplete(core::VHSocketManager& /*channel*/, const engine::SocketIoEvent& event) {
    const std::string text(event.Arg(0));
    // The result is dropped on purpose: the building manager gets the raw text, so its update does
    // not depend on this record being readable.
    static_cast<void>(engine::ReadJson(text, socketInfoBuilding()));
    if (BuildingManager* city = BuildingManager::instance.TryGet()) {
        city->OnBuildingUpdateSocketResponse(text);
    } else {
        engine::LogWarning("afterbuildingcompleted: no building manager; skipped");
    }
    // Outside the branch above, so the sound plays even when no building manager took the event.
    if (ui::SoundManager* sounds = core::MakeSingleton::Sound()) {
        sounds->PlaySound(art::AllGameAudioNames::EventCompletionSound);
    }
}

void CityEvents::OnBoostExpirationListener(core::VHSocketManager& /*channel*/, const engine::SocketIoEvent& event) {
    if (BuildingManager* city = BuildingManager::instance.TryGet()) city->OnBoostExpiration(std::string(event.Arg(0)));
}

}  // namespace city
