/*
 * Fills one row of the comment wall and answers its delete button. Both InitialiseComments
 * overloads go through Fill, which takes a listed comment or a live one as the same four strings.
 * The stored comment_id ties the row to AllianceCommentsUI, which does the deleting and holds its
 * rows by that id.
 */
#include "alliance/own_alliance/alliance_comments_script.h"

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "core/frame/date_time_getter.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace alliance {

// Rows come from a pool, so a call must replace the three texts, the id and the delete button's
// state, or those of the row's last comment would remain.
void AllianceCommentsScript::Fill(const std::string& writer, const std::string& comment, const std::string& id,
                                  const std::string& date) {
    if (engine::Label* name = usernameText.TryGet()) name->SetText(writer);
    if (engine::Label* text = commentsText.TryGet()) text->SetText(comment);
    comment_id = id;
    CheckToDeleteOption();
    if (engine::Label* when = dateText.TryGet()) when->SetText(core::DateTimeGetter::GetTimeFromDateTimeString(date));
}

void AllianceCommentsScript::InitialiseComments(const AllCommentUnitData& comment) {
    Fill(comment.sender_username, comment.comment, comment._id, comment.Created_date);
}

void AllianceCommentsScript::InitialiseComments(const CommentResponseData& comment) {
    Fill(comment.username, comment.comment, comment._id, comment.Created_date);
}

void AllianceCommentsScript::CheckToDeleteOption() {
    const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (engine::Object* button = deleteCommentsGO.TryGet())
        button->SetActive(hub != nullptr && hub->ownAllianceUIData.isLeader);
}

void AllianceCommentsScript::DeleteComment() {
    if (AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
        hub->allAllianceCommentsUIData->DeleteComments(comment_id);
}

}  // namespace alliance
