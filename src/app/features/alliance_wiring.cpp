/*
 * Puts the alliance hub among the managers, ties its screens to places in the menu and answers
 * other features' questions about membership. WireAlliance first fills the places, then builds the
 * screens, then makes the switches, because each step uses what the one before it stored. A
 * missing place ends the wiring with a logged error before any screen is built or any outside link
 * is set. The links share one handle to the hub and treat a hub that is gone as no alliance:
 * false, an empty name, or no action.
 */
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/create_alliance_ui.h"
#include "alliance/join/join_layout.h"
#include "alliance/join/view_alliance_ui.h"
#include "alliance/own_alliance/own_alliance_layout.h"
#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "progression/shop/feature_links.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_node.h"
#include "ui/navigation/ui_screen.h"
#include "world/map_input/map_operation_hooks.h"
#include "world/map_objects/map_object_links.h"

namespace app {
namespace {

using alliance::AllianceManagerDeux;
using Place = engine::Handle<engine::Object>;

// A screen without a place yields an empty handle, which WireAlliance checks for before it builds
// anything.
Place Slot(ui::UIManager& menus, EnumData::UIScreen screen) {
    const auto index = static_cast<std::size_t>(screen);
    return index < menus.uIscreens.size() ? menus.uIscreens[index] : Place();
}

// A switch on the hub's object: shows `show`, then hides `hide`.
engine::Handle<ui::UINode> Switch(engine::Object& holder, const char* name, std::vector<Place> show,
                                  std::vector<Place> hide) {
    // Each switch sits on a named child object of its own, so many of them can share one holder.
    engine::Object& object = holder.AddChild(name);
    auto& node = object.AddComponent<ui::UINode>();
    node.objects2Enable = std::move(show);
    node.objects2Disable = std::move(hide);
    return engine::Handle<ui::UINode>(node);
}

// The switches of the alliance menu. Each screen is one place among the menu screens, so opening one hides the
// others; the picker is a popup over the create form.
void Switches(AllianceManagerDeux& hub) {
    // The lists below copy the places out of the hub's screens. A place filled in later would not
    // reach a switch that was already made, so Switches must run after the places are set.
    const alliance::AllianceScreens& s = hub.screens;
    engine::Object& holder = hub.Owner().AddChild("AllianceSwitches");
    alliance::OwnAllianceUI& own = hub.ownAllianceUIData;
    // Both lists are empty, so this node shows and hides no screen by itself.
    own.openAllianceUINode = Switch(holder, "OpenAlliance", {}, {});
    own.ownAllianceUINode = Switch(holder, "OwnAlliance", {s.own}, {s.joinList, s.view, s.create, s.wall});
    // Leaving hides the alliance's own screen and its wall and shows nothing in their stead.
    own.onAllianceLeftNode = Switch(holder, "AllianceLeft", {}, {s.own, s.wall});
    hub.allAllianceUIData->allAllianceUINode =
        Switch(holder, "JoinList", {s.joinList}, {s.own, s.view, s.create, s.wall});
    // The view and create screens close together with the list, so neither stays open after it.
    hub.allAllianceUIData->closeAllAllianceUINode = Switch(holder, "CloseJoinList", {}, {s.joinList, s.view, s.create});
    hub.viewAllianceUIData->viewAllianceUINode = Switch(holder, "ViewAlliance", {s.view}, {s.joinList});
    // WireAlliance doesn't fill the picker's place itself, so a builder has to have done it before
    // this line copies it.
    hub.createAllianceUIData->allianceBannerCloseUINode = Switch(holder, "CloseBannerPicker", {}, {s.picker});
}

}  // namespace

// The alliance: its hub among the managers, its screens in their places among the menu screens, the bottom bar's
// button, and what other features ask of it (the timers' help buttons, the shop's gate, the map's allies).
void WireAlliance(FeatureWiring& wiring) {
    auto& hub = wiring.managers.AddComponent<AllianceManagerDeux>();
    // The pool is set before the builders receive the hub, on a child object of its own.
    engine::Object& poolHolder = wiring.managers.AddChild("AlliancePool");
    hub.alliancePool = engine::Handle<ui::ObjectPool>(poolHolder.AddComponent<ui::ObjectPool>());

    using S = EnumData::UIScreen;
    // A reference into the hub: the places written here are the ones the builders and Switches
    // read later.
    alliance::AllianceScreens& screens = hub.screens;
    screens.own = Slot(wiring.menus, S::MyAllianceMenu);
    screens.joinList = Slot(wiring.menus, S::AllianceMenuJoin);
    screens.create = Slot(wiring.menus, S::AllianceMenuCreate);
    screens.view = Slot(wiring.menus, S::AllianceViewScreen);
    screens.wall = Slot(wiring.menus, S::AllianceCommentScreen);
    // All five are tested together before anything is built, so the menu never ends up with only
    // some of the alliance's screens. The hub component has already been added by then and stays.
    if (!screens.own || !screens.joinList || !screens.create || !screens.view || !screens.wall) {
        engine::LogError("WireAlliance: the alliance's places among the menu screens are missing");
        return;
    }
    // Both builders run before Switches, which needs every place filled, the picker's included.
    alliance::BuildJoinScreens(hub, screens);
    alliance::BuildOwnAllianceScreens(hub, screens);
    Switches(hub);

    engine::Handle<AllianceManagerDeux> handle(hub);
    OpenerAction(Opener::Alliance) = [handle] {
        if (AllianceManagerDeux* owner = handle.TryGet()) owner->OpenAlliance();
    };
    // The bars are laid out before the features fill their openers.
    if (engine::Object* opener = wiring.bars.FindDeep("Alliance")) opener->SetActive(true);
    // One function serves both the shop's gate and the map. It reads the hub's flag at each call,
    // so joining or leaving takes effect without anyone being told.
    auto inAlliance = [handle] {
        const AllianceManagerDeux* owner = handle.TryGet();
        return owner != nullptr && owner->ownAllianceUIData.inAlliance;
    };
    progression::FeatureLinks::Get().inAlliance = inAlliance;
    // With the hub gone the answer is false, so nobody counts as an ally.
    world::MapOperationHooks::Get().IfMemberExistsInAlliance = [handle](const std::string& userId) {
        const AllianceManagerDeux* owner = handle.TryGet();
        return owner != nullptr && owner->allAllianceMemberUIData.IfMemberExistsInAlliance(userId);
    };
    world::MapObjectLinks& map = world::MapObjectLinks::Get();
    map.inAlliance = inAlliance;
    // The same question as the hook above, but the id arrives as a string_view, so a string is
    // built for the lookup at each call.
    map.isAllianceMember = [handle](std::string_view userId) {
        const AllianceManagerDeux* owner = handle.TryGet();
        return owner != nullptr && owner->allAllianceMemberUIData.IfMemberExistsInAlliance(std::string(userId));
    };
    // The socket manager gets a function and not the name itself, so a name that changes later is
    // read as it is at the time of use.
    core::VHSocketManager::OwnAllianceName() = [handle] {
        const AllianceManagerDeux* owner = handle.TryGet();
        return owner != nullptr ? owner->ownAllianceUIData.AllianceName() : std::string();
    };
}

}  // namespace app
