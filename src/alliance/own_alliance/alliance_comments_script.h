#pragma once
// One comment on an alliance's wall: who wrote it, what and when, and the leader's delete button. The comment is
// drawn as written, never as markup.

#include <string>

#include "alliance/hub/alliance_records.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace alliance {

class AllianceCommentsScript final : public engine::CloneableComponent<AllianceCommentsScript> {
public:
    engine::Handle<engine::Label> usernameText;
    engine::Handle<engine::Label> commentsText;
    engine::Handle<engine::Label> dateText;
    std::string comment_id;
    engine::Handle<engine::Object> deleteCommentsGO;

    void InitialiseComments(const AllCommentUnitData& comment);
    void InitialiseComments(const CommentResponseData& comment);
    // The delete button shows exactly while the player leads the own alliance.
    void CheckToDeleteOption();
    void DeleteComment();

private:
    void Fill(const std::string& writer, const std::string& comment, const std::string& id, const std::string& date);
};

}  // namespace alliance
