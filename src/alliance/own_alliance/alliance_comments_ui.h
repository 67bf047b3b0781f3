#pragma once
// An alliance's comment wall, 200 comments a page: the own alliance's, or another's opened from its view. New
// comments go out on the socket and come back live to every member, the writer too; the leader deletes them.
// A live comment is put on the wall only while the own wall is the one shown, and only once.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "alliance/hub/alliance_records.h"
#include "engine/base/handle.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace alliance {

class AllianceCommentsScript;

class AllianceCommentsUI {
public:
    static constexpr std::int32_t kPageSize = 200;

    engine::Handle<engine::InputField> messageInputField;
    std::int32_t allianceCommentPointer = 1;
    std::int32_t totalAllianceComments = 0;
    std::int32_t allianceMaxCommentsPointer = 0;
    std::int32_t allianceMinCommentsPointer = 1;
    std::int32_t requiredPage = 0;
    AllCommentData allCommentsData;
    std::map<std::string, engine::Handle<AllianceCommentsScript>> allianceCommentsScriptDic;
    engine::Handle<engine::Object> pageButtons;  // offered on the own wall only: they page through it
    bool ownWallShown = false;                   // the rows are the own alliance's wall

    void LoadAllianceComments(std::function<void()> onAllianceCommentsLoaded = {});
    void ViewComments(const std::string& alliance_id);
    void LoadNextAllianceCommentsPage();
    void LoadPreviousAllianceCommentsPage();
    void GetAllCommentsInAlliance(bool isMemberCall, const std::string& alliance_id,
                                  std::int32_t allianceCommentsPointer, std::function<void()> onCommentsLoaded);
    void SendCommentMessageInAlliance();
    void AppendMessageToTop(const CommentResponseData& comment);
    void DeleteComments(const std::string& comment_id);
    void CheckToBeDeletedComments();

    void OnComments(bool isMemberCall, std::int32_t page, const std::string& answer);

private:
    void ClearRows();
    AllianceCommentsScript* NewRow();
};

}  // namespace alliance
