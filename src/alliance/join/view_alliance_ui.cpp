/*
 * Shows one alliance in full and starts the join from there. SetObj copies the record and fills
 * the widgets, and JoinIntoThisAlliance acts on that copy, so the button always concerns the
 * alliance last shown.
 */
#include "alliance/join/view_alliance_ui.h"

#include <string>

#include "alliance/join/alliance_banner_script.h"
#include "alliance/join/join_button.h"
#include "engine/widgets/label.h"
#include "ui/navigation/ui_node.h"

namespace alliance {
namespace {

void Set(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

void ViewAllianceUI::SetObj(const AllAllianceDataDeuxUnit& record) {
    thisAllianceDataUnitDeux = record;
    Set(allianceTagText, "[" + record.tag + "]");
    Set(allianceNameText, record.alliance_name);
    Set(allianceMotoText, record.moto);
    Set(allianceLeaderNameText, record.username);
    Set(allianceMemberCountText, std::to_string(record.total_member));
    Set(allianceDescriptionText, record.description);
    if (AllianceBannerScript* banner = allianceBannerImage.TryGet()) banner->SetBannerOrDefault(record.alliance_banner);
    // Uses the same caption rule as the list row, so both buttons agree for the same record.
    if (engine::Label* caption = joinApplyText.TryGet()) ApplyJoinButtonText(*caption, record);
    // Comes last, so the texts and banner are already in place when navigation moves on.
    if (ui::UINode* node = viewAllianceUINode.TryGet()) node->GoNextNode();
}

void ViewAllianceUI::JoinIntoThisAlliance() { JoinOrApply(joinApplyText.TryGet(), thisAllianceDataUnitDeux); }

}  // namespace alliance
