#pragma once
// The applicants of the own alliance, which its leader accepts or declines, 100 to a page. Alliance events keep the
// list current. The hub holds one.

#include <cstdint>
#include <functional>
#include <string>

#include "alliance/hub/alliance_records.h"
#include "alliance/invitations/invitation_records.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"

namespace alliance {

class ApplicantScript;

class AllianceApplicantUI {
public:
    static constexpr std::int32_t kPageSize = 100;

    OnRequestAcceptedSocketResponseData onRequestAccepted;
    AllianceApplicantData allianceApplicantData;
    std::int32_t applicantPointer = 1;
    std::int32_t maxApplicantPointer = 0;
    std::int32_t minApplicantPointer = 1;
    std::int32_t totalRequestsForApplicants = 0;
    std::int32_t requiredPage = 1;
    engine::OrderedMap<engine::Handle<ApplicantScript>> applicantScriptDic;  // by the applicant's user id

    // Asks for a page and makes it the one wanted; `onLoaded` runs after the page's own answer.
    void GetApplicantsInMyAlliance(std::int32_t pointer, std::function<void()> onLoaded = {});
    void LoadNextMyApplicantPage();
    void LoadPreviousMyApplicantPage();
    void AddApplicant(const std::string& user_name, const std::string& user_id, std::int32_t sender_avatar);
    void DeleteApplicant(const std::string& user_id);
    void OnRequestAcceptDeclineCallback(const std::string& json, const std::string& user_id);
    void OnApplicants(std::int32_t page, const std::string& answer);
};

}  // namespace alliance
