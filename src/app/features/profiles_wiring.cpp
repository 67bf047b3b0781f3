/*
 * Creates the managers for profiles, power meter and king ranking and stores the callbacks that
 * open their screens. Each opening follows one path: resolve the manager and the canvas, build the
 * screen if its handle is empty or dead, bring it up, then ask the manager for fresh data.
 * WireProfiles makes the ranking's opening first, because the power meter's screen is given it
 * when built. The hooks look up the hub, the mail and the resources at each call, and fall back to
 * empty, false or zero values or do nothing when the manager is absent.
 */
#include <memory>
#include <string>

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "art/messaging/avatars.h"
#include "city/resources/resource_manager.h"
#include "engine/scene/object.h"
#include "messaging/mail/mail_manager.h"
#include "messaging/profile_hooks.h"
#include "messaging/profiles/king_system_manager.h"
#include "messaging/profiles/other_profile_layout.h"
#include "messaging/profiles/own_profile_layout.h"
#include "messaging/profiles/power_meter_layout.h"
#include "messaging/profiles/power_meter_manager.h"
#include "messaging/profiles/ranking_layout.h"
#include "messaging/profiles/user_profile_manager.h"
#include "ui/navigation/ui_manager.h"
#include "world/map_input/map_operation_hooks.h"

namespace app {

namespace {

// The profiles: the top bar's button opens the player's own, the map's castle popup another's, whose Quick Mail
// writes in the mail's composer. Each screen is built the first time it opens, so the city carries none of them.
void WireOtherProfile(FeatureWiring& wiring) {
    auto& profiles = wiring.managers.AddComponent<messaging::UserProfileManager>();
    const engine::Handle<messaging::UserProfileManager> handle(profiles);
    const engine::Handle<engine::Object> canvas(wiring.screens);
    OpenerAction(Opener::Profile) = [handle, canvas] {
        messaging::UserProfileManager* live = handle.TryGet();
        engine::Object* root = canvas.TryGet();
        if (live == nullptr || root == nullptr) return;
        // The builder has to fill live->profileScreen, as the next line reads it again to show the
        // screen. A screen that has since been destroyed reads as null here and is built anew.
        if (!live->profileScreen.TryGet()) messaging::BuildOwnProfileScreen(*root, *live);
        if (engine::Object* screen = live->profileScreen.TryGet()) screen->SetActive(true);
        // Runs at every opening, not just the first, since the kept screen would otherwise show
        // the values of its last visit.
        live->PopulateUserProfileScreen();
    };
    // The bars were laid out before the opener was filled.
    if (engine::Object* button = wiring.bars.FindDeep("Profile")) button->SetActive(true);
    // Another player's profile, from their castle on the map, their line in the chat or their application.
    const auto openOther = [handle, canvas](const std::string& userId) {
        messaging::UserProfileManager* live = handle.TryGet();
        engine::Object* root = canvas.TryGet();
        if (live == nullptr || root == nullptr) return;
        if (!live->otherProfileScreen.TryGet()) messaging::BuildOtherProfileScreen(*root, *live);
        // Moved to the end of its siblings each time, so that it lies over screens added or raised
        // since it was built.
        if (engine::Object* screen = live->otherProfileScreen.TryGet()) screen->SetAsLastSibling();
        live->PopulateOtherUserProfileScreen(userId);
    };
    // The hooks receive copies of one callback, and the copies share a screen because its handle
    // lives in the manager, not in the callback.
    world::MapOperationHooks::Get().PopulateOtherUserProfileScreen = openOther;
    alliance::AllianceHubHooks::Get().PopulateOtherUserProfileScreen = openOther;
    messaging::ProfileHooks& chat = messaging::ProfileHooks::Get();
    chat.populateOtherUserProfileScreen = openOther;
    chat.avatarIcon = [](int avatar) {
        const auto& table = art::avatars::kAvatars;
        // Both ends are checked before the table is read: -1 and an index equal to the table's
        // size give an empty string, and the last valid index is size minus one.
        return avatar >= 0 && static_cast<std::size_t>(avatar) < table.size() ? std::string(table[avatar].icon)
                                                                              : std::string();
    };
    messaging::UserProfileManager::Hooks& hooks = messaging::UserProfileManager::hooks();
    const engine::Handle<ui::UIManager> menus(wiring.menus);
    // The mail manager is found through its instance at the call, so mail may be wired before or
    // after the profiles. The menu opens before the composer, as for the other ways into it.
    hooks.composeMail = [menus](const std::string& userName, const std::string& subject) {
        if (ui::UIManager* shown = menus.TryGet()) shown->OpenMailMenu();
        if (messaging::MailManager* mail = messaging::MailManager::instance.TryGet()) {
            mail->ComposePanel(userName, subject);
        }
    };
    // No hub counts as being in no alliance.
    hooks.inAlliance = [] {
        const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
        return hub != nullptr && hub->ownAllianceUIData.inAlliance;
    };
    hooks.inviteToAlliance = [](const std::string& userName) {
        if (alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet()) {
            hub->InvitePlayer(userName);
        }
    };
    hooks.ownAllianceName = [] {
        const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
        return hub != nullptr ? hub->ownAllianceUIData.ownAlliance.data.alliance_name : std::string();
    };
}

}  // namespace

// The power meter and the king ranking put their managers among the hub managers and their screens over the
// gameplay screens, and answer the top bar's power well; the ranking opens from the power meter.
void WireProfiles(FeatureWiring& wiring) {
    auto& ranking = wiring.managers.AddComponent<messaging::KingSystemManager>();
    const engine::Handle<messaging::KingSystemManager> rankingHandle(ranking);
    const engine::Handle<engine::Object> canvas(wiring.screens);
    // Built the first time each opens.
    auto rankingScreen = std::make_shared<engine::Handle<engine::Object>>();
    // The screen's handle is held through a shared pointer, so each copy of this callback sees the
    // screen that another copy built. A handle captured by value would be separate in each copy,
    // and const inside the lambda, so the assignment below would not compile.
    auto openRanking = [rankingScreen, rankingHandle, canvas] {
        messaging::KingSystemManager* live = rankingHandle.TryGet();
        engine::Object* root = canvas.TryGet();
        if (live == nullptr || root == nullptr) return;
        if (!rankingScreen->TryGet()) *rankingScreen = messaging::BuildRankingScreen(*root, *live);
        if (engine::Object* screen = rankingScreen->TryGet()) {
            screen->SetAsLastSibling();  // over the power meter it opens from
            screen->SetActive(true);
        }
        // The screen is kept between openings, but the ranking is loaded from its first page each
        // time.
        live->LoadFirstPage();
    };

    auto& meter = wiring.managers.AddComponent<messaging::PowerMeterManager>();
    auto meterScreen = std::make_shared<engine::Handle<engine::Object>>();

    messaging::PowerMeterManager::Hooks& hooks = messaging::PowerMeterManager::hooks();
    hooks.inAlliance = [] {
        const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
        return hub != nullptr && hub->ownAllianceUIData.inAlliance;
    };
    hooks.ownAllianceTag = [] {
        const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
        return hub != nullptr ? hub->ownAllianceUIData.ownAlliance.data.tag : std::string();
    };
    // The receiver gets bare positions, so this order is a contract: troops, buildings, quests,
    // research, gear. Troop power 300 and building power 200 with nothing else gives 300, 200, 0,
    // 0, 0. Without a resource manager the empty braces give five zeros; they also need the
    // written return type, as it cannot be deduced from them.
    hooks.powers = []() -> std::array<std::int64_t, 5> {
        const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
        if (resources == nullptr) return {};
        return {resources->troopPower, resources->buildingPower, resources->questPower, resources->researchPower,
                resources->gearPower};
    };

    const engine::Handle<messaging::PowerMeterManager> handle(meter);
    OpenerAction(Opener::Power) = [meterScreen, handle, canvas, openRanking] {
        messaging::PowerMeterManager* live = handle.TryGet();
        engine::Object* root = canvas.TryGet();
        if (live == nullptr || root == nullptr) return;
        // The ranking's opening is handed over only when the screen is built, so a later opening
        // of the same screen keeps the one it was given.
        if (!meterScreen->TryGet()) *meterScreen = messaging::BuildPowerMeterScreen(*root, *live, openRanking);
        if (engine::Object* screen = meterScreen->TryGet()) screen->SetActive(true);
        live->PopulatePowerFields();
    };
    WireOtherProfile(wiring);
}

}  // namespace app
