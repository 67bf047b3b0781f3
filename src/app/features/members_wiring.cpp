/*
 * Builds the member list and joins it to the embassy, the marketplace, the hub and the map popup.
 * WireAllianceMembers first gathers the managers and the list's place, and gives up before
 * changing anything if one is missing. It then stores callbacks that resolve their handles when
 * called, so a destroyed target makes them do nothing. The list is opened for a role, and that
 * role decides whether it manages members, sends troops or sends resources. The reinforcement and
 * resource screens are added to their switch nodes on first use.
 */
#include "alliance/embassy/embassy_layout.h"
#include "alliance/embassy/embassy_manager_deux.h"
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/marketplace/marketplace_layout.h"
#include "alliance/marketplace/marketplace_manager_deux.h"
#include "alliance/members/alliance_members.h"
#include "alliance/members/members_layout.h"
#include "app/features/feature_wiring.h"
#include "army/troops/troop_inventory.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "city/buildings/building_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_node.h"
#include "ui/navigation/ui_screen.h"
#include "world/map_input/map_operation_hooks.h"

namespace app {
namespace {

using alliance::AllianceMembers;
using Place = engine::Handle<engine::Object>;
using Role = EnumData::AllianceRoles;

// The lists are taken by value and moved into the node, which stands on a new child of the holder.
// A list may start empty and be filled later through the returned handle, as the two edit switches
// do.
engine::Handle<ui::UINode> Switch(engine::Object& holder, const char* name, std::vector<Place> show,
                                  std::vector<Place> hide) {
    auto& node = holder.AddChild(name).AddComponent<ui::UINode>();
    node.objects2Enable = std::move(show);
    node.objects2Disable = std::move(hide);
    return engine::Handle<ui::UINode>(node);
}

// Gives null when the component is not found, so each result is tested before use.
template <class T>
T* Find(engine::Object& managers) {
    return managers.GetComponentInChildren<T>(true);
}

}  // namespace

// The alliance's members, the embassy and the marketplace: the member list in its place among the menu screens,
// the reinforcement, embassy and resource screens, the two buildings' panels, the hub's hooks that are theirs,
// and the map popup's help buttons on an ally's castle.
void WireAllianceMembers(FeatureWiring& wiring) {
    auto* hub = Find<alliance::AllianceManagerDeux>(wiring.managers);
    auto* embassy = Find<alliance::EmbassyManagerDeux>(wiring.managers);
    auto* market = Find<alliance::MarketplaceManagerDeux>(wiring.managers);
    // The enum value serves as an index into the menu screens. The bounds test turns an index past
    // the end into an empty place, which the check below refuses: with 12 screens, 11 is the last
    // valid index and 12 gives an empty place.
    const std::size_t index = static_cast<std::size_t>(EnumData::UIScreen::AllianceMemberScreen);
    const Place slot = index < wiring.menus.uIscreens.size() ? wiring.menus.uIscreens[index] : Place();
    ui::ObjectPool* pool = hub != nullptr ? hub->alliancePool.TryGet() : nullptr;
    // All needs are tested together and before the first object is added, so a failure leaves no
    // half-built list and no hook pointing at one. The references taken from these pointers
    // further down rely on this test.
    if (hub == nullptr || embassy == nullptr || market == nullptr || !slot || pool == nullptr) {
        engine::LogError("WireAllianceMembers: the hub, the embassy, the marketplace or the members' place is missing");
        return;
    }
    auto& members = wiring.managers.AddChild("AllianceMembers").AddComponent<AllianceMembers>();
    alliance::BuildMemberScreens(slot.Get(), *hub, members);
    const engine::Handle<AllianceMembers> handle(members);
    // The way back for the donation screens: it shows the list's place again, which the switches
    // below name as the object to hide.
    const auto backToMembers = [slot] {
        if (engine::Object* shown = slot.TryGet()) shown->SetActive(true);
    };
    // The three donation screens are built when first opened: most players open them seldom, and a city holds
    // what it shows within its memory budget.
    alliance::BuildEmbassyRows(wiring.screens, *embassy);
    engine::Object& switches = wiring.managers.AddChild("MemberSwitches");
    // The show list is left empty on purpose. Its emptiness tells prepareTroopEdit and
    // prepareResourceEdit that their screen has yet to be built, so putting anything in here would
    // stop the screen from being built.
    members.openTroopEdit = Switch(switches, "OpenTroopEdit", {}, {slot});
    members.openResourceEdit = Switch(switches, "OpenResourceEdit", {}, {slot});
    const Place canvas(wiring.screens);
    const engine::Handle<alliance::EmbassyManagerDeux> embassyAt(*embassy);
    const engine::Handle<alliance::MarketplaceManagerDeux> marketAt(*market);
    const engine::Handle<ui::ObjectPool> poolAt(*pool);
    const engine::Handle<ui::UINode> troopNode = members.openTroopEdit;
    const engine::Handle<ui::UINode> resourceNode = members.openResourceEdit;
    // Must run before the node is used, or the node has nothing to show. The first call finds the
    // list empty, builds the screen and leaves one entry; the second finds that entry and returns.
    // If a handle is dead the list stays empty, so a later call can try again.
    members.prepareTroopEdit = [canvas, embassyAt, poolAt, troopNode, backToMembers] {
        ui::UINode* node = troopNode.TryGet();
        if (node == nullptr || !node->objects2Enable.empty() || !canvas || !embassyAt || !poolAt) return;
        node->objects2Enable.emplace_back(
            alliance::BuildReinforceScreen(canvas.Get(), embassyAt.Get(), poolAt.Get(), backToMembers));
    };
    members.prepareResourceEdit = [canvas, marketAt, resourceNode, backToMembers] {
        ui::UINode* node = resourceNode.TryGet();
        if (node == nullptr || !node->objects2Enable.empty() || !canvas || !marketAt) return;
        node->objects2Enable.emplace_back(alliance::BuildResourceScreen(canvas.Get(), marketAt.Get(), backToMembers));
    };
    embassy->prepareLists = [canvas, embassyAt] {
        if (canvas && embassyAt) alliance::BuildEmbassyListsScreen(canvas.Get(), embassyAt.Get());
    };

    // The hub's three ways into the own list, each for its use; the map's ally buttons take two of them.
    const auto open = [handle](Role role) {
        // The role is fixed when the callback is made, while the list is resolved when it runs, so
        // one maker serves every button.
        return [handle, role] {
            if (AllianceMembers* shown = handle.TryGet()) shown->OpenForUse(role);
        };
    };
    const auto hubHandle = engine::Handle<alliance::AllianceManagerDeux>(*hub);
    // Wraps the opening in a membership test made at the press, not at wiring, so joining or
    // leaving an alliance counts at once without wiring again. Without a hub or an alliance the
    // press does nothing.
    const auto openInAlliance = [hubHandle, open](Role role) {
        return [hubHandle, go = open(role)] {
            const alliance::AllianceManagerDeux* shown = hubHandle.TryGet();
            if (shown != nullptr && shown->ownAllianceUIData.inAlliance) go();
        };
    };
    market->resourceHelpButton = openInAlliance(Role::ResourceDonation);
    world::MapOperationHooks& map = world::MapOperationHooks::Get();
    map.TroopHelp = openInAlliance(Role::TroopReinforcement);
    map.ResourceHelp = openInAlliance(Role::ResourceDonation);

    alliance::AllianceHubHooks& hooks = alliance::AllianceHubHooks::Get();
    // The alliance id is read from the hub at the call, so it is the current one. If the list or
    // the hub is gone, onLoaded is dropped without being called, so a caller must not wait on it.
    hooks.GetAllAllianceMemberData = [handle, hubHandle](std::function<void()> onLoaded) {
        AllianceMembers* shown = handle.TryGet();
        const alliance::AllianceManagerDeux* owner = hubHandle.TryGet();
        if (shown == nullptr || owner == nullptr) return;
        shown->GetAllAllianceMemberData(Role::Member, owner->ownAllianceUIData.alliance_id, std::move(onLoaded));
    };
    hooks.AddNewPlayerToMemberListing = [handle](const std::string& userId, const std::string& username) {
        if (AllianceMembers* shown = handle.TryGet()) shown->AddNewPlayerToMemberListing(userId, username);
    };
    hooks.DeletePlayerFromMemberListing = [handle](const std::string& userId) {
        if (AllianceMembers* shown = handle.TryGet()) shown->DeletePlayerFromMemberListing(userId);
    };
    hooks.SwapLeaders = [handle](const std::string& username, const std::string& userId, std::int32_t rank,
                                 std::int32_t oldRank, const alliance::TransferLeaderShip& former) {
        if (AllianceMembers* shown = handle.TryGet()) shown->SwapLeaders(username, userId, rank, oldRank, former);
    };
    hooks.SetToRank = [handle](const std::string& userId, std::int32_t rank, std::int32_t oldRank) {
        if (AllianceMembers* shown = handle.TryGet()) shown->SetToRank(userId, rank, oldRank);
    };
    hooks.OnAllianceUpdated = [handle](const std::string& payload) {
        if (AllianceMembers* shown = handle.TryGet()) shown->OnAllianceUpdated(payload);
    };
    hooks.CheckLeaderShipStatus = [handle] {
        if (AllianceMembers* shown = handle.TryGet()) shown->CheckLeaderShipStatus();
    };
    // These three use the plain opening, without the membership test that guards the marketplace
    // and map buttons.
    hooks.MemberManageRefreshButton = open(Role::Member);
    hooks.ResourceHelpRefreshButton = open(Role::ResourceDonation);
    hooks.TroopHelpRefreshButton = open(Role::TroopReinforcement);
    // Shows the screen first, then fills it with the members of the alliance asked for, which need
    // not be the player's own.
    hooks.ViewOthersAllianceMembers = [handle](const std::string& allianceId) {
        AllianceMembers* shown = handle.TryGet();
        if (shown == nullptr) return;
        shown->ShowScreen();
        shown->ViewMembers(allianceId);
    };
    hooks.ChangeBanner = [handle](int banner) {
        if (AllianceMembers* shown = handle.TryGet()) shown->ChangeBanner(banner);
    };

    const engine::Handle<alliance::EmbassyManagerDeux> embassyHandle(*embassy);
    // Replaces the receiver for this one request source, so trained troop answers meant for the
    // donation screen reach the embassy.
    army::TroopInventory::ReceiverFor(EnumData::GetTrainedTroopsDataFrom::TroopDonationScreen) =
        [embassyHandle](const army::AllTrainedTroopsData& answer) {
            if (alliance::EmbassyManagerDeux* shown = embassyHandle.TryGet())
                shown->OnResponsereceivedInTroopDonationScreen(answer);
        };
    army::TroopPanelReferenceHolder::hooks().donationUpdateCumulativeVal = [embassyHandle] {
        if (alliance::EmbassyManagerDeux* shown = embassyHandle.TryGet()) shown->UpdateCumulativeVal();
    };

    // Left to the end because only the two panels need the buildings: without them the function
    // stops here and all the hooks above stay in force.
    auto* buildings = Find<city::BuildingManager>(wiring.managers);
    if (buildings == nullptr) return;
    // Entries are matched by their building id, and those whose panel is gone are skipped. The
    // embassy's panel gets the guarded opening, so its button too does nothing outside an
    // alliance.
    for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
        if (panel == nullptr) continue;
        if (entry.building_id == "Embassy") {
            alliance::BuildEmbassyPanel(*panel, *embassy, openInAlliance(Role::TroopReinforcement));
        } else if (entry.building_id == "Marketplace") {
            alliance::BuildMarketplacePanel(*panel, *market);
        }
    }
}

}  // namespace app
