/*
 * Fills one row of the join list from a record and answers its two taps. InitialisePrefab keeps a
 * copy of the record, and both taps work from that copy, so it has to run before either of them.
 */
#include "alliance/join/join_alliance_script.h"

#include <string>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/alliance_banner_script.h"
#include "alliance/join/join_button.h"
#include "alliance/join/view_alliance_ui.h"
#include "engine/widgets/label.h"

namespace alliance {
namespace {

// Skips a label that is gone, so a row with some parts absent still fills the rest.
void Set(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

void JoinAllianceScript::InitialisePrefab(const AllAllianceDataDeuxUnit& record) {
    allAllianceDataDeuxUnit = record;
    Set(allianceNameText, record.alliance_name);
    Set(allianceTagText, "[" + record.tag + "]");
    Set(allianceLeaderNameText, record.username);
    Set(allianceMotoText, record.moto);
    Set(allianceMemberCountText, std::to_string(record.total_member));
    if (AllianceBannerScript* banner = allianceBannerIcon.TryGet()) banner->SetBanner(record.alliance_banner);
    // JoinOrApply later reads this caption to tell whether the player has applied, so it must be
    // set from the same record as the texts.
    if (engine::Label* caption = joinButtonText.TryGet()) ApplyJoinButtonText(*caption, record);
}

void JoinAllianceScript::ViewAllianceFun() {
    if (auto* hub = AllianceManagerDeux::instance.TryGet()) hub->viewAllianceUIData->SetObj(allAllianceDataDeuxUnit);
}

void JoinAllianceScript::JoinAllianceFun() { JoinOrApply(joinButtonText.TryGet(), allAllianceDataDeuxUnit); }

}  // namespace alliance
