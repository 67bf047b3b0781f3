#pragma once
// The city's handlers of socket events, as the event table calls them.

#include "city/buildings/building_answers.h"
#include "city/resources/resource_records.h"

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace city {

class CityEvents {
public:
    // The records the channel keeps, overwritten by every event of their kind.
    static GetResourceUnit& userProperties();
    static SocketInfoBuildings& socketInfoBuilding();

    // "getresources": the kept record takes the event's keys, and the stocks follow it.
    static void UpdateResources(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    // "afterbuildingcompleted": the plot's level rises and its timer goes, then the completion sound.
    static void AfterBuildingComplete(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    // "boostexpirationupdate": one shop boost ends.
    static void OnBoostExpirationListener(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace city
