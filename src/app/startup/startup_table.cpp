#include "app/startup/startup_table.h"

#include "city/buildings/building_requests.h"
#include "city/resources/resource_manager.h"
#include "city/treasury/treasury_requests.h"
#include "core/account/account_requests.h"
#include "core/loading/loading_manager.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"

namespace app {
namespace {

using core::StartupStep;
using core::StartupTask;

bool SignedInBySavedAccount() { return core::AccountRequests::Instance().forceLoginGetSetDone; }
bool Connected() { return core::DashboardManager::instance().isConnectedToSocket; }
bool Resources() {
    const auto* resources = city::ResourceManager::instance.TryGet();
    return resources != nullptr && resources->getsetDone;
}
void GetResources() {
    if (auto* resources = city::ResourceManager::instance.TryGet()) resources->GetUpdatedResources();
}
void OpenSocket() {
    if (auto* channel = core::VHSocketManager::instance.TryGet()) channel->InitialiseSocketData();
}

}  // namespace

void RegisterStartupTable() {
    std::vector<StartupTask>& table = core::LoadingManager::Table();
    table = {
        // clang-format off
        {"AuthenticateUser", "AuthenticateUserCor", "Authenticating account... for user", "Authentication Timed Out!",
         StartupStep::AuthenticateUser, {}, SignedInBySavedAccount},
        {"AuthenticationSuccessTasks", "AuthenticationSuccessTasksCor", "Authenticating account...",
         "Opening Loading Screen Timed Out!", StartupStep::AuthenticationSuccess, {}, {}},
        {"LoadGameplayScene", "LoadGameplaySceneCor", "Loading world...", "Loading World Timed Out!",
         StartupStep::LoadGameplayScene, {}, {}},
        {"GetSetResourceDataFromBackend", "GetSetResourceDataFromBackendCor", "Collecting resources data from server...",
         "Getting resources from server Timed Out!", StartupStep::Fetch, GetResources, Resources},
        {"GetSetConnectToSocket", "GetSetConnectToSocketCor", "GetConnected to from server...",
         "Getting socket connection Timed Out!", StartupStep::ConnectSocket, OpenSocket, Connected},
        {"GetSetBuildingDataFromBackend", "GetSetBuildingDataFromBackendCor", "Collecting building data from server...",
         "Getting buildings from server Timed Out!", StartupStep::Fetch, city::BuildingRequests::GetBuildingDataFromBackendInStart,
         [] { return city::BuildingRequests::buildingGetSetDone; }},
        {"GetTreasuryData", "GetTreasuryDataCor", "Getting Treasury Data....", "Getting Treasury Data Timed Out!",
         StartupStep::Fetch, city::TreasuryRequests::GetTreasuryDataFromMainServer,
         [] { return city::TreasuryRequests::goldActiveTreasuryDataGetSetDone; }},
        // clang-format on
    };
}

}  // namespace app
