#include <string>

#include "alliance/hub/alliance_manager_deux.h"
#include "app/features/feature_wiring.h"
#include "app/scenes/gameplay_hud.h"
#include "app/scenes/hud_openers.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "messaging/chat/chat_layout.h"
#include "messaging/chat/chat_manager.h"
#include "messaging/mail/mail_manager.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_screen.h"

namespace app {
namespace {

const alliance::OwnAllianceUI* OwnAlliance() {
    const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
    return hub != nullptr ? &hub->ownAllianceUIData : nullptr;
}

// What the chat reads of the own alliance: whether there is one, its id, and its name as its screen shows it
// (the loaded record's, before that screen is built).
void WireChatAlliance(const engine::Handle<ui::UIManager>& menus) {
    messaging::ChatManager::Hooks& hooks = messaging::ChatManager::hooks();
    hooks.inAlliance = [] {
        const alliance::OwnAllianceUI* own = OwnAlliance();
        return own != nullptr && own->inAlliance;
    };
    hooks.ownAllianceId = [] {
        const alliance::OwnAllianceUI* own = OwnAlliance();
        return own != nullptr ? own->alliance_id : std::string();
    };
    hooks.ownAllianceName = [] {
        const alliance::OwnAllianceUI* own = OwnAlliance();
        if (own == nullptr) return std::string();
        std::string shown = own->AllianceName();
        return shown.empty() ? own->ownAlliance.data.alliance_name : shown;
    };
    hooks.closeAllMenusAndOpenGamePlay = [menus] {
        if (ui::UIManager* live = menus.TryGet()) {
            live->CloseAllMenu();
            live->OpenGamePlayMenu();
        }
    };
}

}  // namespace

// The chat puts its manager among the hub managers and its screen into the chat's place among the menu screens;
// the chat strip of the main view becomes its ticker and opens it.
void WireChat(FeatureWiring& wiring) {
    auto& chat = wiring.managers.AddComponent<messaging::ChatManager>();
    const auto index = static_cast<std::size_t>(EnumData::UIScreen::ChatScreen);
    engine::Object* place = index < wiring.menus.uIscreens.size() ? wiring.menus.uIscreens[index].TryGet() : nullptr;
    if (place == nullptr) {
        engine::LogError("WireChat: the chat's place among the menu screens is missing");
        return;
    }
    messaging::BuildChatScreens(*place, wiring.screens, chat, [](const std::string& userName) {
        if (messaging::MailManager* mail = messaging::MailManager::instance.TryGet()) {
            mail->ComposePanel(userName);
        } else {
            engine::LogWarning("chat: no mail to write with");
        }
    });
    if (engine::Label* ticker = wiring.hud.chatLine.TryGet()) messaging::DressChatTicker(*ticker, chat);

    const engine::Handle<ui::UIManager> menus(wiring.menus);
    const engine::Handle<messaging::ChatManager> handle(chat);
    OpenerAction(Opener::Chat) = [menus, handle] {
        ui::UIManager* live = menus.TryGet();
        if (live == nullptr) return;
        live->CloseAllMenu();
        live->OpenScreenByEnum(EnumData::UIScreen::ChatScreen);
        if (messaging::ChatManager* manager = handle.TryGet()) manager->OpenChatScreenbutton();
    };
    if (engine::Object* strip = wiring.bars.Find("ChatStrip")) {
        strip->SetActive(true);
    } else {
        engine::LogWarning("WireChat: no chat strip on the bars");
    }
    WireChatAlliance(menus);
}

}  // namespace app
