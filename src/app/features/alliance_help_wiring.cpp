/*
 * Adds the help, invitation and applicant screens to an alliance hub that already stands among the
 * managers. WireAllianceHelp logs an error and stops unless it finds both the hub and the timer
 * engine, so both have to be wired before it runs. It then works in a fixed order: the places are
 * stored in the hub's screens, the content is built into them, the hub's switches learn to hide
 * them, and the hooks are set last.
 */
#include "alliance/help/alliance_help.h"
#include "alliance/help/help_layout.h"
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/alliance_applicant_ui.h"
#include "alliance/invitations/invitation_layout.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/view_alliance_ui.h"
#include "app/features/feature_wiring.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_node.h"
#include "ui/navigation/ui_screen.h"

namespace app {
namespace {

using alliance::AllianceManagerDeux;
using Place = engine::Handle<engine::Object>;

// The enum's value is the index into uIscreens. A value past the end gives an empty Place instead
// of a read out of bounds: with 5 screens, index 5 is already refused.
Place Slot(ui::UIManager& menus, EnumData::UIScreen screen) {
    const auto index = static_cast<std::size_t>(screen);
    return index < menus.uIscreens.size() ? menus.uIscreens[index] : Place();
}

// A place of its own among the menu screens, after theirs, which closing the menus hides too.
Place NewPlace(FeatureWiring& wiring, const char* name) {
    engine::RectTransform& place = engine::MakeWidget(wiring.screens, name);
    place.Stretch();
    place.Owner().SetActive(false);
    // Appended at the end, so the indices that the UIScreen values stand for don't shift.
    wiring.menus.uIscreens.emplace_back(place.Owner());
    return place.Owner();
}

// Each switch that opens an alliance screen hides these screens too.
void AlsoHides(const engine::Handle<ui::UINode>& node, const std::vector<Place>& places) {
    // An empty or expired node is skipped. The places go behind those the node already hides, so
    // what the alliance's own wiring put there stays.
    if (ui::UINode* live = node.TryGet())
        live->objects2Disable.insert(live->objects2Disable.end(), places.begin(), places.end());
}

}  // namespace

// Alliance help and gifts, invitations and applications: their screens beside the alliance's, the hub's hooks for
// their lists and the action events, and the Help button of every city timer.
void WireAllianceHelp(FeatureWiring& wiring) {
    auto* hub = wiring.managers.GetComponent<AllianceManagerDeux>();
    if (hub == nullptr) {
        engine::LogError("WireAllianceHelp: the alliance's hub is missing");
        return;
    }
    auto* timers = wiring.managers.GetComponent<core::TimeManager>();
    if (timers == nullptr) {
        engine::LogError("WireAllianceHelp: the timer engine is missing");
        return;
    }
    // Added only after both checks, so an early return leaves no helper behind.
    auto& help = wiring.managers.AddComponent<alliance::AllianceHelp>();
    alliance::AllianceScreens& screens = hub->screens;
    // The help screen gets a new place, while the other two use places the menus already have. The
    // invitation and applicant builders receive nothing but the hub, so their places must be
    // stored in it first.
    screens.help = NewPlace(wiring, "AllianceHelpScreen");
    screens.invitations = Slot(wiring.menus, EnumData::UIScreen::AllianceInviteMenu);
    screens.applicants = Slot(wiring.menus, EnumData::UIScreen::AllianceApplicantScreen);
    alliance::BuildHelpScreen(help, *hub, *timers, screens.help);
    alliance::BuildInvitationScreen(*hub);
    alliance::BuildApplicantScreen(*hub);

    // Opening the own alliance, leaving it or opening the join list hides all three. Closing the
    // join list hides just the invitations.
    const std::vector<Place> mine{screens.help, screens.invitations, screens.applicants};
    alliance::OwnAllianceUI& own = hub->ownAllianceUIData;
    AlsoHides(own.ownAllianceUINode, mine);
    AlsoHides(own.onAllianceLeftNode, mine);
    AlsoHides(hub->allAllianceUIData->allAllianceUINode, mine);
    AlsoHides(hub->allAllianceUIData->closeAllAllianceUINode, {screens.invitations});

    // The hooks are reached through static accessors and not through the wiring, so the lambdas
    // capture handles and look the object up at each call.
    const engine::Handle<AllianceManagerDeux> owner(*hub);
    const engine::Handle<alliance::AllianceHelp> helper(help);
    alliance::AllianceHubHooks& hooks = alliance::AllianceHubHooks::Get();
    // When the hub is gone, onLoaded is dropped without being called, so a caller must not count
    // on it. The two helper hooks below behave the same way.
    hooks.GetApplicantsInMyAlliance = [owner](std::function<void()> onLoaded) {
        if (AllianceManagerDeux* live = owner.TryGet())
            live->allianceApplicantUIData->GetApplicantsInMyAlliance(1, std::move(onLoaded));
    };
    hooks.GetAllianceTimerHelp = [helper](std::function<void()> onLoaded) {
        if (alliance::AllianceHelp* live = helper.TryGet()) live->GetAllianceTimerHelp(std::move(onLoaded));
    };
    hooks.GetAllAlliancesGiftTimer = [helper](std::function<void()> onLoaded) {
        if (alliance::AllianceHelp* live = helper.TryGet()) live->GetAllAlliancesGiftTimer(std::move(onLoaded));
    };
    // The hook takes the user id first and the name second, AddApplicant the other way round. Both
    // are strings, so the compiler would not notice a swap.
    hooks.AddApplicant = [owner](const std::string& userId, const std::string& username, std::int32_t avatar) {
        if (AllianceManagerDeux* live = owner.TryGet())
            live->allianceApplicantUIData->AddApplicant(username, userId, avatar);
    };
    hooks.DeleteApplicant = [owner](const std::string& userId) {
        if (AllianceManagerDeux* live = owner.TryGet()) live->allianceApplicantUIData->DeleteApplicant(userId);
    };
    core::TimeManager::hooks().askForHelp = [helper](const std::string& timerId) {
        if (alliance::AllianceHelp* live = helper.TryGet()) live->AskForHelpFromAlliance(timerId);
    };
}

}  // namespace app
