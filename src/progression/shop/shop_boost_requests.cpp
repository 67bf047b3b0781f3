/*
 * Fetches the active boosts through the GameManager and passes the raw answer to the feature
 * links, with a flag that tells when it has arrived.
 */
#include "progression/shop/shop_boost_requests.h"

#include "core/frame/game_manager.h"
#include "engine/base/log.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_api.h"

namespace progression {

void ShopBoostRequests::GetActiveUserBoosts() {
    userActiveBoostDataGetSetDone = false;
    onGetUserBoosts = [](const std::string&) { GetActiveUserBoosts(); };
    auto* registry = core::GameManager::instance.TryGet();
    // Without a GameManager the flag stays false and no request leaves.
    if (registry == nullptr) {
        engine::LogError("shop: the active boosts can't be fetched without the gameplay scene");
        return;
    }
    // The handler is set before the request, so the answer finds it.
    registry->responseData = [](const std::string& text) { OnActiveUserBoosts(text); };
    registry->GetData(APIConst::ALL_ACTIVE_SHOP_BOOST());
}

void ShopBoostRequests::OnActiveUserBoosts(const std::string& text) {
    // Set before the links run, so code they call already sees the fetch as done.
    userActiveBoostDataGetSetDone = true;
    const FeatureLinks& links = FeatureLinks::Get();
    if (links.RefreshActiveBoosts) links.RefreshActiveBoosts();
    if (links.ActivateUserBoosts) links.ActivateUserBoosts(text);
}

}  // namespace progression
