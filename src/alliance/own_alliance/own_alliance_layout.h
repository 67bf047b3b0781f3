#pragma once
// Built into the places that `screens` names: the own alliance screen and the comment wall.

namespace alliance {

class AllianceManagerDeux;
struct AllianceScreens;

void BuildOwnAllianceScreens(AllianceManagerDeux& hub, AllianceScreens& screens);

}  // namespace alliance
