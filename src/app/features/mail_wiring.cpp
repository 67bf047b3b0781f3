#include <string_view>

#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "messaging/mail/mail_layout.h"
#include "messaging/mail/mail_manager.h"
#include "ui/navigation/ui_manager.h"

namespace app {
namespace {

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
    if (engine::Object* button = FindIn(wiring.bars, "Mail")) button->SetActive(true);
}

}  // namespace app
