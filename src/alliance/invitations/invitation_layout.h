#pragma once
// The invitation screen (the invitations received and the player's own applications, on two tabs) and the
// applicant screen of the own alliance's leader, in the places the hub's screens give them.

namespace alliance {

class AllianceManagerDeux;

void BuildInvitationScreen(AllianceManagerDeux& hub);
void BuildApplicantScreen(AllianceManagerDeux& hub);

}  // namespace alliance
