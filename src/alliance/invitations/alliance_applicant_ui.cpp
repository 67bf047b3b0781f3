/*
 * Fetches the own alliance's applicants page by page and shows them as pooled rows, keyed by user
 * id. A request stores the page it wants in applicantPointer and gives its handler the same
 * number; OnApplicants drops an answer for another page, and otherwise replaces the records, the
 * page count and the rows. The paging buttons check their limits before they ask. Single rows also
 * come and go between page loads, through AddApplicant and DeleteApplicant.
 */
#include "alliance/invitations/alliance_applicant_ui.h"

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/applicant_script.h"
#include "alliance/invitations/invitation_api.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "ui/navigation/object_pool.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

void Info(std::string_view message, std::string_view button) {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

}  // namespace

void AllianceApplicantUI::GetApplicantsInMyAlliance(std::int32_t pointer, std::function<void()> onLoaded) {
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    // The page asked for is the one wanted, whatever page was shown before (a reload asks for page 1).
    applicantPointer = pointer;
    requiredPage = pointer;
    engine::Handle<AllianceManagerDeux> self(*hub);
    // The handler keeps a handle and looks the hub up again when the answer comes, as the hub may
    // be gone by then. It carries its own copy of the page, since applicantPointer can have moved
    // on.
    hub->responseData = [self, pointer, onLoaded = std::move(onLoaded)](const std::string& answer) {
        if (AllianceManagerDeux* owner = self.TryGet()) owner->allianceApplicantUIData->OnApplicants(pointer, answer);
        // Stands outside the check above, so it also runs after a page that was dropped or could
        // not be read.
        if (onLoaded) onLoaded();
    };
    hub->GetData(engine::WithQuery(APIConst::GET_APPLICANTS(), {{"page", std::to_string(pointer)},
                                                                {"pagesize", std::to_string(kPageSize)},
                                                                {"alliance_id", hub->ownAllianceUIData.alliance_id}}));
}

void AllianceApplicantUI::OnApplicants(std::int32_t page, const std::string& answer) {
    if (page != applicantPointer) {
        engine::Log("alliance: applicant page {} came after page {} was asked for; dropped", page, applicantPointer);
        return;
    }
    // Read into a local first: an unreadable answer leaves the records, the counts and the rows as
    // they were.
    AllianceApplicantData read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the applicants can't be read ({}); the list stays", result.error);
        return;
    }
    allianceApplicantData = std::move(read);
    totalRequestsForApplicants = allianceApplicantData.total_request;
    // Rounds up: 250 requests give (250 + 99) / 100 = 3 pages, and 100 give 1. No requests give 0,
    // so Next stops at once on page 1.
    maxApplicantPointer = (totalRequestsForApplicants + kPageSize - 1) / kPageSize;
    for (const auto& [id, row] : applicantScriptDic) {
        if (ApplicantScript* shown = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
    }
    // AddApplicant skips an id it finds in the map, so the old keys must go first, or an applicant
    // who is on both pages would get no row.
    applicantScriptDic.clear();
    for (const AllianceApplicantUnitData& applicant : allianceApplicantData.data)
        AddApplicant(applicant.userdetail.username, applicant.user_id, applicant.userdetail.avatar);
}

void AllianceApplicantUI::LoadNextMyApplicantPage() {
    if (applicantPointer >= maxApplicantPointer) {
        Info("No more applicant pages to display", "Ok");
        return;
    }
    GetApplicantsInMyAlliance(applicantPointer + 1);
}

void AllianceApplicantUI::LoadPreviousMyApplicantPage() {
    if (minApplicantPointer >= applicantPointer) {
        Info("You are in first applicant page", "Ok");
        return;
    }
    GetApplicantsInMyAlliance(applicantPointer - 1);
}

void AllianceApplicantUI::AddApplicant(const std::string& user_name, const std::string& user_id,
                                       std::int32_t sender_avatar) {
    if (applicantScriptDic.contains(user_id)) {
        engine::Log("alliance: {} has applied already", user_id);
        return;
    }
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    ui::ObjectPool* pool = hub != nullptr ? hub->alliancePool.TryGet() : nullptr;
    engine::Object* object = pool != nullptr ? pool->GetObjectFromPool(EnumData::kApplicantPrefabDeux) : nullptr;
    ApplicantScript* row = object != nullptr ? object->GetComponent<ApplicantScript>() : nullptr;
    // A missing hub, pool, object or component all end here, with no row and no map entry.
    if (row == nullptr) return;
    row->Initialise(user_id, user_name, sender_avatar);
    applicantScriptDic.emplace(user_id, engine::Handle<ApplicantScript>(*row));
}

void AllianceApplicantUI::DeleteApplicant(const std::string& user_id) {
    const auto found = applicantScriptDic.find(user_id);
    if (found == applicantScriptDic.end()) return;
    // The row's object may be gone already; the entry is erased all the same.
    if (ApplicantScript* row = found->second.TryGet()) ui::ObjectPool::ReturnObjectToPool(row->Owner());
    applicantScriptDic.erase(found);
}

void AllianceApplicantUI::OnRequestAcceptDeclineCallback(const std::string& json, const std::string& user_id) {
    engine::JsonEnvelope read;
    if (!engine::ReadJson(json, read)) engine::LogWarning("alliance: the applicant's answer can't be read");
    // The texts are compared letter for letter, and a message that matches none of them shows no
    // popup.
    if (read.message == "Invitation has been expired!") {
        Info("Invitation has expired", "OK");
    } else if (read.message == "Successfully accepted!") {
        Info("Successfully accepted!", "OK");
    } else if (read.message == "Successfully canceled!") {
        Info("Successfully rejected request!", "OK");
    }
    // The row goes whatever the message was, also when the answer could not be read.
    DeleteApplicant(user_id);
}

}  // namespace alliance
