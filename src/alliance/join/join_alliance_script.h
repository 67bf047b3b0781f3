#pragma once
// One row of the join list: an alliance's banner, name, tag, leader, motto and member count, a view button and
// the join button.

#include "alliance/hub/alliance_records.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace alliance {

class AllianceBannerScript;

class JoinAllianceScript final : public engine::CloneableComponent<JoinAllianceScript> {
public:
    AllAllianceDataDeuxUnit allAllianceDataDeuxUnit;
    engine::Handle<AllianceBannerScript> allianceBannerIcon;
    engine::Handle<engine::Label> joinButtonText;
    engine::Handle<engine::Label> allianceNameText;
    engine::Handle<engine::Label> allianceTagText;
    engine::Handle<engine::Label> allianceLeaderNameText;
    engine::Handle<engine::Label> allianceMotoText;
    engine::Handle<engine::Label> allianceMemberCountText;

    void InitialisePrefab(const AllAllianceDataDeuxUnit& record);
    void ViewAllianceFun();
    void JoinAllianceFun();
};

}  // namespace alliance
