#pragma once
// The view of one alliance from the join list: its banner and texts, and the join button.

#include "alliance/hub/alliance_records.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
}
namespace ui {
class UINode;
}

namespace alliance {

class AllianceBannerScript;

class ViewAllianceUI {
public:
    engine::Handle<AllianceBannerScript> allianceBannerImage;
    engine::Handle<engine::Label> joinApplyText;
    engine::Handle<engine::Label> allianceTagText;
    engine::Handle<engine::Label> allianceNameText;
    engine::Handle<engine::Label> allianceMotoText;
    engine::Handle<engine::Label> allianceLeaderNameText;
    engine::Handle<engine::Label> allianceMemberCountText;
    engine::Handle<engine::Label> allianceDescriptionText;
    AllAllianceDataDeuxUnit thisAllianceDataUnitDeux;
    engine::Handle<ui::UINode> viewAllianceUINode;

    void SetObj(const AllAllianceDataDeuxUnit& record);
    void JoinIntoThisAlliance();
};

}  // namespace alliance
