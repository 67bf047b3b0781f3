/*
 * Connects the mail manager to the parts of the game that open or refresh mail. WireMail creates
 * the manager, builds its screens with it, then stores callbacks in the shared hooks of the
 * navigation, the alliance hub and the map popup. The callbacks hold handles, or look the hub up,
 * and resolve them at each call, so one that outlives its target does nothing. The two that write
 * to a named player open the mail menu first and the composer after it.
 */
#include <string_view>

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "messaging/mail/mail_layout.h"
#include "messaging/mail/mail_manager.h"
#include "ui/navigation/ui_manager.h"
#include "world/map_input/map_operation_hooks.h"

namespace app {
namespace {

// Looked up at each call, so the hooks below capture nothing and follow whichever hub stands at
// that moment; null while there is none.
alliance::AllianceManagerDeux* Hub() { return alliance::AllianceManagerDeux::instance.TryGet(); }

// The alliance's mail to all members: its button opens the composer in the alliance mode over the mail's screens,
// the composer names the own alliance and sends through the hub.
void WireAllianceMail(const engine::Handle<messaging::MailManager>& handle,
                      const engine::Handle<ui::UIManager>& menus) {
    alliance::AllianceHubHooks& fromAlliance = alliance::AllianceHubHooks::Get();
    fromAlliance.ComposePanel = [handle, menus](const std::string& recipient) {
        if (ui::UIManager* shown = menus.TryGet()) shown->OpenMailMenu();
        if (messaging::MailManager* live = handle.TryGet()) live->ComposePanel(recipient);
    };
    fromAlliance.ComposePanelForAllAlliance = [handle] {
        if (messaging::MailManager* live = handle.TryGet()) live->ComposePanelForAllAlliance();
    };
    messaging::MailManager::Hooks& toAlliance = messaging::MailManager::hooks();
    // Without a hub both answers are an empty string, so a reader must be ready for an empty name
    // or id.
    toAlliance.ownAllianceName = [] {
        const alliance::AllianceManagerDeux* hub = Hub();
        return hub != nullptr ? hub->ownAllianceUIData.ownAlliance.data.alliance_name : std::string();
    };
    toAlliance.ownAllianceId = [] {
        const alliance::AllianceManagerDeux* hub = Hub();
        return hub != nullptr ? hub->ownAllianceUIData.alliance_id : std::string();
    };
    toAlliance.sendMailToAllInAlliance = [](const std::string& allianceId, const std::string& subject,
                                            const std::string& body) {
        if (alliance::AllianceManagerDeux* hub = Hub()) hub->SendMailToallInAlliance(allianceId, subject, body);
    };
}

// Depth first, the root included, and the first match wins: a "Mail" nested in the first child is
// found before a "Mail" that is the second child. Null when the name is nowhere below.
engine::Object* FindIn(engine::Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Object& child : root.Children()) {
        if (engine::Object* found = FindIn(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The mail puts its manager among the hub managers, its screens into the menu screens' places, its badge on the
// bottom bar's mail button, and answers the navigation's mail hooks.
void WireMail(FeatureWiring& wiring) {
    auto& mail = wiring.managers.AddComponent<messaging::MailManager>();
    messaging::BuildMailScreens(wiring.screens, wiring.menus, mail);
    if (engine::Object* button = FindIn(wiring.bars, "Mail")) {
        messaging::DressMailButton(*button, mail);
    } else {
        engine::LogWarning("WireMail: no mail button on the bars; no badge");
    }

    const engine::Handle<messaging::MailManager> handle(mail);
    // Turns a method without arguments into a callback. Handle and method pointer are captured by
    // value, since the callbacks are called long after this function's locals are gone.
    auto call = [handle](void (messaging::MailManager::*operation)()) {
        return [handle, operation] {
            if (messaging::MailManager* live = handle.TryGet()) (live->*operation)();
        };
    };
    ui::UIManager::Hooks& hooks = ui::UIManager::hooks();
    hooks.refreshInboxData = call(&messaging::MailManager::RefreshInboxData);
    hooks.refreshSentData = call(&messaging::MailManager::RefreshSentData);
    hooks.refreshSavedData = call(&messaging::MailManager::RefreshSavedData);
    hooks.closeMailPopUpPanel = call(&messaging::MailManager::CloseMailPopUpPanel);

    const engine::Handle<ui::UIManager> menus(wiring.menus);
    OpenerAction(Opener::Mail) = [menus] {
        if (ui::UIManager* live = menus.TryGet()) live->OpenMailMenu();
    };
    // Comes after the opener has its action, so the button is not shown with nothing behind it. A
    // missing button was already logged above.
    if (engine::Object* button = FindIn(wiring.bars, "Mail")) button->SetActive(true);
    WireAllianceMail(handle, menus);
    // The map's castle popup writes to that castle's lord.
    world::MapOperationHooks::Get().ComposeMail = [handle, menus](const std::string& username) {
        if (ui::UIManager* shown = menus.TryGet()) shown->OpenMailMenu();
        if (messaging::MailManager* live = handle.TryGet()) live->ComposePanel(username);
    };
}

}  // namespace app
