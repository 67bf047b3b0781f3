/*
 * Sends the start-up fetch and the build order to the same address with the login token, leaving
 * the work on each answer to a callback. Both callbacks look the building manager up when they
 * run, so an answer that arrives after it is gone touches no dead object.
 */
#include "city/buildings/building_requests.h"

#include "city/buildings/building_manager.h"
#include "city/city_api.h"
#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"

namespace city {

void BuildingRequests::GetBuildingDataFromBackendInStart() {
    // Cleared before the request leaves, so a repeated fetch does not show the poller the earlier
    // answer's flag.
    buildingGetSetDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::USER_BUILDINGS_URL(), pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [](const std::string& json) {
                            if (BuildingManager* city = BuildingManager::instance.TryGet()) {
                                city->ResponseForRunningBuildingConstructionTimers(json);
                            }
                            // Set once the placing has returned, and also when no manager is alive
                            // or the answer reports no success.
                            buildingGetSetDone = true;
                        });
}

void BuildingRequests::UpgradeBuildingInCaseOfUpgradeLevel(EnumData::TypeAction buildType) {
    BuildingManager* city = BuildingManager::instance.TryGet();
    if (city == nullptr || city->currentlySelected_plot_data == nullptr || !city->currentlySelectedBuildingInfo) {
        engine::LogError("BuildingRequests: no plot or building is selected for the order");
        return;
    }
    // Taken by value now, because the selection may change before the answer comes.
    const BuildingManager::BuildOrder order = city->CurrentOrder(buildType);
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::USER_BUILDINGS_URL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"plot_id", order.plot_id},
                                   {"building_id", order.row->buildingName},
                                   {"type", std::string(NameOf(buildType))}},
                                  [manager = engine::Handle<BuildingManager>(*city), order](const std::string& json) {
                                      if (BuildingManager* live = manager.TryGet()) live->OnBuildAnswer(json, order);
                                  });
}

}  // namespace city
