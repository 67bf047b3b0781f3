/*
 * Fetches an alliance's comments page by page, turns them into pooled rows and changes these as
 * live comments and deletions come in. A request puts its handler in the hub's responseData and
 * then calls GetData or PostData; a page's answer goes on to OnComments, which rebuilds the rows.
 * allianceCommentPointer is the page wanted now, allianceCommentsScriptDic holds the shown rows by
 * comment id, and ownWallShown says whose wall they belong to.
 */
#include "alliance/own_alliance/alliance_comments_ui.h"

#include <vector>

#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/view_alliance_ui.h"
#include "alliance/own_alliance/alliance_comments_script.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/socket_const.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_pool.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

AllianceManagerDeux* Hub() { return AllianceManagerDeux::instance.TryGet(); }

void Info(std::string_view message, std::string_view button = "OK") {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

}  // namespace

void AllianceCommentsUI::LoadAllianceComments(std::function<void()> onAllianceCommentsLoaded) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // Back to 1 before the request goes out, since OnComments drops an answer whose page differs
    // from this pointer.
    allianceCommentPointer = 1;
    requiredPage = 1;
    GetAllCommentsInAlliance(true, hub->ownAllianceUIData.alliance_id, 1, std::move(onAllianceCommentsLoaded));
}

void AllianceCommentsUI::ViewComments(const std::string& alliance_id) {
    requiredPage = 1;
    allianceCommentPointer = 1;
    GetAllCommentsInAlliance(false, alliance_id, 1, {});
}

void AllianceCommentsUI::LoadNextAllianceCommentsPage() {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // With 401 comments the last page is 3, so pages 1 and 2 can go on and page 3 can't. Until a
    // first answer has been read the last page is 0, and the message shows as well.
    if (allianceCommentPointer >= allianceMaxCommentsPointer) {
        Info("No more alliance pages to display");
        return;
    }
    // The pointer moves before the answer comes: going on twice from page 1 asks for 2 and then 3,
    // and an answer for page 2 is then dropped.
    requiredPage = allianceCommentPointer = allianceCommentPointer + 1;
    GetAllCommentsInAlliance(true, hub->ownAllianceUIData.alliance_id, allianceCommentPointer, {});
}

void AllianceCommentsUI::LoadPreviousAllianceCommentsPage() {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    if (allianceMinCommentsPointer >= allianceCommentPointer) {
        Info("you are in first alliance page");
        return;
    }
    requiredPage = allianceCommentPointer = allianceCommentPointer - 1;
    GetAllCommentsInAlliance(true, hub->ownAllianceUIData.alliance_id, allianceCommentPointer, {});
}

// The heading and the page buttons change at once, the rows only when the answer has been read. A
// member call hides the heading, so its placeholder title isn't seen.
void AllianceCommentsUI::GetAllCommentsInAlliance(bool isMemberCall, const std::string& alliance_id,
                                                  std::int32_t allianceCommentsPointer,
                                                  std::function<void()> onCommentsLoaded) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    if (engine::Object* heading = hub->allianceNameCommentBg.TryGet()) heading->SetActive(!isMemberCall);
    if (engine::Label* title = hub->allianceNameCommentText.TryGet()) {
        title->SetText(isMemberCall ? std::string("Alliance name not found..")
                                    : "Alliance: " + hub->viewAllianceUIData->thisAllianceDataUnitDeux.alliance_name);
    }
    if (engine::Object* pages = pageButtons.TryGet()) pages->SetActive(isMemberCall);
    // The answer may come after the hub has gone, so the handler keeps a handle to it, with its
    // own copy of the page, instead of a plain pointer.
    engine::Handle<AllianceManagerDeux> self(*hub);
    const std::int32_t page = allianceCommentsPointer;
    hub->responseData = [self, isMemberCall, page,
                         onCommentsLoaded = std::move(onCommentsLoaded)](const std::string& answer) {
        if (AllianceManagerDeux* owner = self.TryGet())
            owner->allAllianceCommentsUIData->OnComments(isMemberCall, page, answer);
        // Runs after dropped and unreadable answers too: it means that the request has ended, not
        // that there are rows.
        if (onCommentsLoaded) onCommentsLoaded();
    };
    hub->GetData(engine::WithQuery(
        APIConst::GET_ALL_COMMENTS(),
        {{"page", std::to_string(page)}, {"pagesize", std::to_string(kPageSize)}, {"alliance_id", alliance_id}}));
}

void AllianceCommentsUI::OnComments(bool isMemberCall, std::int32_t page, const std::string& answer) {
    // The page this answer's own request asked for, against the one wanted now.
    if (page != allianceCommentPointer) {
        engine::Log("alliance: comment page {} came after page {} was asked for; dropped", page,
                    allianceCommentPointer);
        return;
    }
    // Read into a local first, so an answer that can't be parsed leaves the old data, rows and
    // page count as they were.
    AllCommentData read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the comments can't be read ({}); the wall stays", result.error);
        return;
    }
    allCommentsData = std::move(read);
    totalAllianceComments = allCommentsData.total_comment;
    // Rounds up: 200 comments give 399 / 200 = 1 page, 201 give 400 / 200 = 2, and none give 0.
    allianceMaxCommentsPointer = totalAllianceComments > 0 ? (totalAllianceComments + kPageSize - 1) / kPageSize : 0;
    ClearRows();
    // Set before the check for an empty wall, so an own wall without comments still takes its
    // first live one.
    ownWallShown = isMemberCall;
    if (totalAllianceComments <= 0) {
        engine::LogError("No Comments In Alliance Found, totalAllianceComments: {}", totalAllianceComments);
        return;
    }
    for (const AllCommentUnitData& comment : allCommentsData.data) {
        if (allianceCommentsScriptDic.contains(comment._id)) continue;  // a comment listed twice shows once
        AllianceCommentsScript* row = NewRow();
        if (row == nullptr) return;
        row->InitialiseComments(comment);
        allianceCommentsScriptDic.emplace(comment._id, *row);
    }
}

// Asks the pool for the template that BuildWall registers under kCommentPrefabDeux. Gives nullptr
// when the hub, the pool, the object or its script is missing, and the callers then stop adding
// rows.
AllianceCommentsScript* AllianceCommentsUI::NewRow() {
    AllianceManagerDeux* hub = Hub();
    ui::ObjectPool* pool = hub != nullptr ? hub->alliancePool.TryGet() : nullptr;
    engine::Object* row = pool != nullptr ? pool->GetObjectFromPool(EnumData::kCommentPrefabDeux) : nullptr;
    return row != nullptr ? row->GetComponent<AllianceCommentsScript>() : nullptr;
}

// The row objects go back to the pool for reuse; a handle whose row has gone is skipped and just
// leaves the map.
void AllianceCommentsUI::ClearRows() {
    for (const auto& [id, row] : allianceCommentsScriptDic) {
        if (AllianceCommentsScript* shown = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
    }
    allianceCommentsScriptDic.clear();
}

void AllianceCommentsUI::SendCommentMessageInAlliance() {
    const engine::InputField* input = messageInputField.TryGet();
    const std::string text = input != nullptr ? input->Text() : std::string();
    if (text.empty()) {
        Info("Enter a valid message first", "Ok");
        return;
    }
    AllianceManagerDeux* hub = Hub();
    auto* channel = core::VHSocketManager::instance.TryGet();
    if (hub == nullptr || channel == nullptr) return;
    const core::DashboardManager& player = core::DashboardManager::instance();
    const Comment comment{player.userName, player.logIn_id, hub->ownAllianceUIData.alliance_id, text,
                          hub->ownAllianceUIData.AllianceName()};
    // The comment shows when its live event comes back, as every member's does; the input keeps its text.
    if (!channel->Emit(SocketConst::ACTION_SEND_COMMENT_IN_ALLIANCE, {engine::WriteJson(comment)},
                       [](const engine::SocketIoEvent&) {}))
        engine::LogWarning("alliance: no connection to send the comment on");
}

void AllianceCommentsUI::AppendMessageToTop(const CommentResponseData& comment) {
    if (!ownWallShown) {
        engine::Log("alliance: a live comment while another alliance's wall is shown; it waits for the next load");
        return;
    }
    // The comment may already be here from a page load, and the map can hold only one row for an
    // id.
    if (allianceCommentsScriptDic.contains(comment._id)) return;
    AllianceCommentsScript* row = NewRow();
    if (row == nullptr) return;
    row->InitialiseComments(comment);
    row->Owner().SetAsFirstSibling();
    allianceCommentsScriptDic.emplace(comment._id, *row);
}

void AllianceCommentsUI::DeleteComments(const std::string& comment_id) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    engine::Handle<AllianceManagerDeux> self(*hub);
    // The row stays until the answer comes. By then another page may be shown, so the row is
    // looked up afresh. The id is copied because the one passed in can belong to a pooled row,
    // which may be refilled meanwhile.
    hub->responseData = [self, comment_id](const std::string&) {
        AllianceManagerDeux* owner = self.TryGet();
        if (owner == nullptr) return;
        auto& rows = owner->allAllianceCommentsUIData->allianceCommentsScriptDic;
        const auto found = rows.find(comment_id);
        if (found == rows.end()) return;
        if (AllianceCommentsScript* shown = found->second.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
        rows.erase(found);
    };
    hub->PostData(APIConst::DELETE_COMMENTS(), engine::WebForm{{"comment_ids", comment_id}});
}

// Fill sets the delete button only when a row is filled, so rows already shown need this pass
// after the player's leadership changes.
void AllianceCommentsUI::CheckToBeDeletedComments() {
    for (const auto& [id, row] : allianceCommentsScriptDic) {
        if (AllianceCommentsScript* shown = row.TryGet()) shown->CheckToDeleteOption();
    }
}

}  // namespace alliance
