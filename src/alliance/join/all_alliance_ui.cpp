/*
 * Loads the list of alliances page by page or by name, fills pooled rows from the answers, and
 * reacts to joins. Request puts a callback in the hub's answer slot, and the answer comes back
 * through OnPage or OnSearch. Both first call ShowRows, which drops a stale or unreadable answer
 * and gives the old rows back to the pool, then clear the row list and call FillRows.
 * alliancePointer is the page wanted now and must be set before a request goes out, because
 * answers are checked against it.
 */
#include "alliance/join/all_alliance_ui.h"

#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/join_alliance_script.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

void Info(std::string_view message) {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, "OK");
}

}  // namespace

// The page and the search flag travel inside the callback, so the answer is judged by what its own
// request asked for and not by the state of the screen when it arrives. The search key is sent
// only when the flag is set.
void AllAllianceUI::Request(std::int32_t page, const std::string& searchKey, bool search) {
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    engine::Handle<AllianceManagerDeux> self(*hub);
    hub->responseData = [self, page, search](const std::string& answer) {
        AllianceManagerDeux* owner = self.TryGet();
        if (owner == nullptr) return;
        if (search) {
            owner->allAllianceUIData->OnSearch(page, answer);
        } else {
            owner->allAllianceUIData->OnPage(page, answer);
        }
    };
    engine::WebForm query{{"page", std::to_string(page)}, {"pagesize", std::to_string(kPageSize)}};
    if (search) query.emplace_back("search_key", searchKey);
    hub->GetData(engine::WithQuery(APIConst::GET_ALL_ALLIANCE(), query));
}

void AllAllianceUI::GetAlliances(std::int32_t page) { Request(page, {}, false); }

void AllAllianceUI::LoadAlliances() {
    requiredPage = 1;
    alliancePointer = 1;
    GetAlliances(1);
}

void AllAllianceUI::JoinAllianceTab() { LoadAlliances(); }

// A search starts again at page 1. If the input field is gone, the search still goes out, with an
// empty key.
void AllAllianceUI::SearchForAlliance() {
    const engine::InputField* field = searchAllianceInputFieldText.TryGet();
    requiredPage = 1;
    alliancePointer = 1;
    Request(1, field != nullptr ? field->Text() : std::string(), true);
}

// The pointer moves before the request is sent, so the answer for the page just left no longer
// matches and is dropped. With no alliances the last page is 0, and the popup is shown at once.
void AllAllianceUI::LoadNextAlliancePage() {
    if (alliancePointer >= allianceMaxPointer) {
        Info("No more alliance pages to display");
        return;
    }
    requiredPage = alliancePointer = alliancePointer + 1;
    GetAlliances(alliancePointer);
}

void AllAllianceUI::LoadPreviousAlliancePage() {
    if (allianceMinPointer >= alliancePointer) {
        Info("you are in first alliance page");
        return;
    }
    requiredPage = alliancePointer = alliancePointer - 1;
    GetAlliances(alliancePointer);
}

// Checks and stores the answer for both OnPage and OnSearch. On false nothing has changed: the old
// data, the page count and the rows are still in place.
bool AllAllianceUI::ShowRows(std::int32_t page, const std::string& answer) {
    // The page this answer's own request asked for, against the one wanted now.
    if (page != alliancePointer) {
        engine::Log("alliance: page {} came after page {} was asked for; dropped", page, alliancePointer);
        return false;
    }
    // Read into a local first, so that an answer that fails halfway can't damage the list on
    // display.
    AllAllianceDataDeux read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the alliance list can't be read ({}); the list stays", result.error);
        return false;
    }
    allAllianceDataDeux = std::move(read);
    totalAlliances = allAllianceDataDeux.totalalliace;
    // Rounds up to whole pages: 41 alliances give (41 + 9) / 10 = 5 pages, 40 give 4. A total of
    // zero or less gives 0.
    allianceMaxPointer = totalAlliances > 0 ? (totalAlliances + kPageSize - 1) / kPageSize : 0;
    // The handles stay in the list after their rows go back to the pool, so both callers clear it
    // straight after this returns true. Otherwise the next answer would return the same rows a
    // second time.
    for (const engine::Handle<JoinAllianceScript>& row : joinAllianceScriptList) {
        if (JoinAllianceScript* shown = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
    }
    return true;
}

void AllAllianceUI::OnPage(std::int32_t page, const std::string& answer) {
    if (!ShowRows(page, answer)) return;
    // Shows the range of the page: page 1 reads 1-10 and page 3 reads 21-30.
    if (engine::Label* counter = startFinishPageIndexText.TryGet())
        counter->SetText(std::to_string(kPageSize * page - 9) + "-" + std::to_string(kPageSize * page));
    if (engine::Label* total = totalDataText.TryGet()) total->SetText(std::to_string(totalAlliances));
    joinAllianceScriptList.clear();
    if (allAllianceDataDeux.totalalliace <= 0) {
        engine::Log("alliance: no alliance on the list");
        return;
    }
    FillRows();
}

// The counter and total labels are left as they are; OnPage is the one that writes them. An empty
// result offers a popup whose button loads the whole list again from page 1.
void AllAllianceUI::OnSearch(std::int32_t page, const std::string& answer) {
    if (!ShowRows(page, answer)) return;
    joinAllianceScriptList.clear();
    if (allAllianceDataDeux.totalalliace <= 0) {
        if (auto* popups = core::MakeSingleton::Popups()) {
            // The popup may outlive the hub, so its button holds a handle and does nothing once
            // the hub is gone.
            engine::Handle<AllianceManagerDeux> self;
            if (auto* hub = AllianceManagerDeux::instance.TryGet()) self = engine::Handle<AllianceManagerDeux>(*hub);
            popups->LoadInfoPopUp("Found no result", "Ok", [self] {
                if (AllianceManagerDeux* hub = self.TryGet()) hub->allAllianceUIData->LoadAlliances();
            });
        }
        return;
    }
    FillRows();
}

// Expects an empty row list. An alliance for which the pool gives no usable row is skipped, and
// the rest are still shown.
void AllAllianceUI::FillRows() {
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    ui::ObjectPool* pool = hub != nullptr ? hub->alliancePool.TryGet() : nullptr;
    if (pool == nullptr) return;
    for (const AllAllianceDataDeuxUnit& alliance : allAllianceDataDeux.data) {
        engine::Object* row = pool->GetObjectFromPool(EnumData::kJoinAlliancePrefab);
        JoinAllianceScript* script = row != nullptr ? row->GetComponent<JoinAllianceScript>() : nullptr;
        if (script == nullptr) continue;
        script->InitialisePrefab(alliance);
        joinAllianceScriptList.emplace_back(*script);
    }
}

// The message text alone tells the two outcomes apart and must match exactly. A direct join leaves
// the list for the own alliance's screen, an application reloads the current page, and any other
// message changes nothing.
void AllAllianceUI::OnJoinedGroupRequestPosted(const std::string& answer) {
    core::SuccessMessageResponse reply;
    if (const engine::JsonResult read = engine::ReadJson(answer, reply); !read) {
        engine::LogWarning("alliance: the join answer can't be read ({})", read.error);
        return;
    }
    if (reply.message == "Successfully joined!") {
        OnJoinedNewAlliance();
    } else if (reply.message == "Successfully requested!") {
        Info("Successfully applied for alliance");
        requiredPage = alliancePointer;
        GetAlliances(alliancePointer);
    }
}

void AllAllianceUI::OnJoinedNewAlliance() {
    Info("Successfully joined alliance");
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    hub->LoadMyAlliance();
    CloseJoinList();
    hub->OpenOwnAllianceScreen();
}

void AllAllianceUI::CloseJoinList() {
    if (ui::UINode* node = closeAllAllianceUINode.TryGet()) node->GoNextNode();
}

// Handles news of a player joining, pushed by the server. The player's own join is skipped here,
// since OnJoinedNewAlliance already deals with it; anyone else is passed to the member list, if a
// hook is set.
void AllAllianceUI::GetOnJoinedAllianceResponse(const std::string& payload) {
    if (const engine::JsonResult read = engine::ReadJson(payload, allianceJoinedSocketResponse); !read) {
        engine::LogWarning("alliance: a join can't be read ({}); dropped", read.error);
        return;
    }
    if (allianceJoinedSocketResponse.user_id == core::DashboardManager::instance().logIn_id) return;
    if (const auto& add = AllianceHubHooks::Get().AddNewPlayerToMemberListing)
        add(allianceJoinedSocketResponse.user_id, allianceJoinedSocketResponse.username);
}

}  // namespace alliance
