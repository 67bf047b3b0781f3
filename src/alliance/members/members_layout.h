#pragma once
// The member list screen in its place among the menu screens, its row templates in the hub's pool, the options
// panel over it, and the leader's section for the alliance's name, tag, type and banner.

namespace engine {
class Object;
}

namespace alliance {

class AllianceManagerDeux;
class AllianceMembers;

void BuildMemberScreens(engine::Object& slot, AllianceManagerDeux& hub, AllianceMembers& members);

}  // namespace alliance
