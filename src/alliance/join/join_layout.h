#pragma once
// Built into the places that `screens` names: the screens of a player outside an alliance: the join list, one
// alliance's view and the create form.

namespace alliance {

class AllianceManagerDeux;
struct AllianceScreens;

void BuildJoinScreens(AllianceManagerDeux& hub, AllianceScreens& screens);

}  // namespace alliance
