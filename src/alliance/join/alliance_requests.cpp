/*
 * Sends the request that founds an alliance and the one that joins or applies to one, each with
 * the login token held at the moment of sending. The raw answers go to the create screen and to
 * the join list, which interpret them. The callbacks hold no screen: they look the hub up when the
 * answer arrives, and drop the answer if the hub is gone.
 */
#include "alliance/join/alliance_requests.h"

#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/create_alliance_ui.h"
#include "core/requests/dashboard_manager.h"

namespace alliance {

// Five of the six parameters are strings, so a wrong order compiles unnoticed. The banner's number
// is turned into text because it travels with the text fields: banner 3 is sent as "3" under
// alliance_banner.
void AllianceRequests::CreateAlliance(const std::string& alliance_name, const std::string& alliance_type,
                                      const std::string& description, int banner_id, const std::string& tag,
                                      const std::string& moto) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::ADD_ALLIANCE(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"alliance_name", alliance_name},
                                   {"alliance_type", alliance_type},
                                   {"description", description},
                                   {"alliance_banner", std::to_string(banner_id)},
                                   {"tag", tag},
                                   {"moto", moto}},
                                  [](const std::string& answer) {
                                      if (auto* hub = AllianceManagerDeux::instance.TryGet())
                                          hub->createAllianceUIData->OnCreatedAlliance(answer);
                                  });
}

// Here the type comes before the name, the reverse of CreateAlliance. One request serves both
// joining and applying; OnJoinedGroupRequestPosted learns from the message which of the two took
// place.
void AllianceRequests::JoinOrRequestToAllianceAPIHit(const std::string& alliance_type, const std::string& alliance_name,
                                                     const std::string& alliance_id, const std::string& other_user_id) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::JOIN_OR_REQUEST_ALLIANCE(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"alliance_type", alliance_type},
                                   {"alliance_name", alliance_name},
                                   {"alliance_id", alliance_id},
                                   {"other_user_id", other_user_id}},
                                  [](const std::string& answer) {
                                      if (auto* hub = AllianceManagerDeux::instance.TryGet())
                                          hub->allAllianceUIData->OnJoinedGroupRequestPosted(answer);
                                  });
}

}  // namespace alliance
