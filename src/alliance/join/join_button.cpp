/*
 * Ties the join button's caption to what a press does: the first function writes the caption from
 * the record, and the second reads it back to decide whether a request may go out.
 */
#include "alliance/join/join_button.h"

#include "alliance/hub/alliance_api.h"
#include "alliance/join/alliance_requests.h"
#include "core/frame/make_singleton.h"
#include "engine/widgets/label.h"
#include "ui/kit/kit_parts.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {

void ApplyJoinButtonText(engine::Label& caption, const AllAllianceDataDeuxUnit& alliance) {
    // Tested before the type, so an open alliance with isApplied 1 shows "Applied" and not "Join".
    if (alliance.isApplied == 1) {
        kit::SetShadowedText(caption, "Applied");
    } else if (alliance.alliance_type == EnumData::kAllianceTypeOpen) {
        kit::SetShadowedText(caption, "Join");
    } else if (alliance.alliance_type == EnumData::kAllianceTypeClose) {
        kit::SetShadowedText(caption, "Apply");
    }
}

void JoinOrApply(const engine::Label* caption, const AllAllianceDataDeuxUnit& alliance) {
    // The caption decides here, not isApplied, so this word must match the one set above. With no
    // caption the request is sent.
    if (caption != nullptr && caption->Text() == "Applied") {
        if (auto* popups = core::MakeSingleton::Popups())
            popups->LoadInfoPopUp("Already applied in this alliance", "OK");
        return;
    }
    AllianceRequests::JoinOrRequestToAllianceAPIHit(alliance.alliance_type, alliance.alliance_name, alliance._id,
                                                    alliance.user_id);
}

}  // namespace alliance
