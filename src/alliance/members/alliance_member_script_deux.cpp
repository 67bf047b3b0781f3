/*
 * Fills one member's row and passes its button presses on with the member's record.
 * InitialiseAllianceMember has to come first, since the choice of buttons and the presses both
 * depend on the record it stores. Manage, reinforce and donate go to the AllianceMembers
 * singleton, while mail goes to a composer hook that may be unset.
 */
#include "alliance/members/alliance_member_script_deux.h"

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/members/alliance_members.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace alliance {
namespace {

void Show(const engine::Handle<engine::Object>& button, bool shown) {
    if (engine::Object* object = button.TryGet()) object->SetActive(shown);
}

}  // namespace

// Rows come from a pool and may have held another member, so the record, the label and the button
// names are overwritten together. A null record gives an empty name and a row whose buttons do
// nothing.
void AllianceMemberScriptDeux::InitialiseAllianceMember(std::shared_ptr<AllianceMemberDataUnitDeux> member) {
    allianceMemberData = std::move(member);
    const std::string username = allianceMemberData != nullptr ? allianceMemberData->userdetail.username : "";
    if (engine::Label* name = allianceMemberNameText.TryGet()) name->SetText(username);
    // Each button by its member's name, so that a finger (or a test) can tell one row's from another's.
    const std::pair<const engine::Handle<engine::Object>*, const char*> buttons[] = {{&mailButtonGO, "Mail "},
                                                                                     {&donateResourcesGO, "Send "},
                                                                                     {&donateTroopsGO, "Reinforce "},
                                                                                     {&manageButtonGO, "Manage "}};
    for (const auto& [button, word] : buttons) {
        engine::Object* place = button->TryGet();
        if (place == nullptr) continue;
        place->SetName(word + username);
        if (place->ChildCount() > 0) place->Child(0).SetName(word + username);
    }
}

void AllianceMemberScriptDeux::SetFunButtonForAlliance(EnumData::AllianceRoles allianceRoles) {
    using R = EnumData::AllianceRoles;
    // Each use shows exactly one of the four buttons and hides the other three. A value outside
    // the four cases leaves the buttons as they were.
    switch (allianceRoles) {
        case R::ViewOthersMembers:
        case R::Member:
        case R::ResourceDonation:
        case R::TroopReinforcement:
            Show(mailButtonGO, allianceRoles == R::ViewOthersMembers);
            Show(manageButtonGO, allianceRoles == R::Member);
            Show(donateResourcesGO, allianceRoles == R::ResourceDonation);
            Show(donateTroopsGO, allianceRoles == R::TroopReinforcement);
            break;
    }
    // Has to follow the switch, which has just shown a button without looking at whose row it is.
    if (allianceMemberData != nullptr && allianceMemberData->user_id == core::DashboardManager::instance().logIn_id) {
        for (const auto* button : {&mailButtonGO, &manageButtonGO, &donateResourcesGO, &donateTroopsGO})
            Show(*button, false);
    }
}

// Tested at each press as well as when buttons are hidden, because a row can be on screen without
// SetFunButtonForAlliance having run for it, as with a member added by an event.
bool AllianceMemberScriptDeux::IsActionable() const {
    return allianceMemberData != nullptr && allianceMemberData->user_id != core::DashboardManager::instance().logIn_id;
}

void AllianceMemberScriptDeux::ManageMembers() {
    AllianceMembers* members = AllianceMembers::instance.TryGet();
    // Hands over the shared record and not the row, so the selection stays valid after the row
    // goes back to the pool.
    if (IsActionable() && members != nullptr) members->ManageMember(allianceMemberData);
}

void AllianceMemberScriptDeux::TroopReInforce() {
    AllianceMembers* members = AllianceMembers::instance.TryGet();
    if (IsActionable() && members != nullptr) members->TroopReInforce(allianceMemberData);
}

void AllianceMemberScriptDeux::ResourceDonate() {
    AllianceMembers* members = AllianceMembers::instance.TryGet();
    if (IsActionable() && members != nullptr) members->ResourceDonate(allianceMemberData);
}

void AllianceMemberScriptDeux::MailMember() {
    if (!IsActionable()) return;
    const auto& compose = AllianceHubHooks::Get().ComposePanel;
    // The hook is a callable that may be empty, and calling an empty one would throw. The record
    // can be read in the warning because IsActionable has already ruled out null.
    if (!compose) {
        engine::LogWarning("alliance: no mail composer; the mail to {} is not opened",
                           allianceMemberData->userdetail.username);
        return;
    }
    compose(allianceMemberData->userdetail.username);
}

}  // namespace alliance
