#pragma once
// One member's row: the name and four buttons (mail, send resources, reinforce, manage), of which the list's use
// shows some. The row shares its member record with whatever chose it, so the record outlives a row that an
// event or a reload takes away.

#include <memory>

#include "alliance/members/member_records.h"
#include "alliance/members/members_api.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace alliance {

class AllianceMemberScriptDeux final : public engine::Component {
public:
    using engine::Component::Component;

    engine::Handle<engine::Label> allianceMemberNameText;
    engine::Handle<engine::Object> donateResourcesGO;
    engine::Handle<engine::Object> donateTroopsGO;
    engine::Handle<engine::Object> mailButtonGO;
    engine::Handle<engine::Object> manageButtonGO;
    std::shared_ptr<AllianceMemberDataUnitDeux> allianceMemberData;

    void InitialiseAllianceMember(std::shared_ptr<AllianceMemberDataUnitDeux> member);
    // The use's buttons; the player's own row shows none in any use.
    void SetFunButtonForAlliance(EnumData::AllianceRoles allianceRoles);

    // The buttons. Each does nothing on a row without a record or on the player's own.
    void ManageMembers();
    void TroopReInforce();
    void ResourceDonate();
    void MailMember();

private:
    bool IsActionable() const;
};

}  // namespace alliance
