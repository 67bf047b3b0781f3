#include "city/skins/castle_skin_element.h"

#include "art/icons/icons.h"
#include "city/skins/castle_skin.h"
#include "city/skins/skins_api.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/screens/screen_manager.h"
#include "core/settings/in_game_notifications.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/sound/sound_manager.h"

namespace city {

void CastleSkinElement::PopulateFields(EnumData::CastleSkins skin) {
    // Until the map has placed the player's castle, its template's skins give the icons; the last match wins.
    for (const CastleSkin& entry : CastleTemplateSkins()) {
        if (entry.skinName != skin) continue;
        if (engine::Image* icon = castleSkinIcon.TryGet()) icon->sprite = art::Icons::Shared().Get(entry.castleIcon);
    }
    if (engine::Label* name = castleSkinName.TryGet()) name->SetText(std::string(NameOf(skin)));
    // Named for its skin, so that each row's button can be told from the others.
    if (engine::Button* button = applySkinButton.TryGet())
        button->Owner().SetName("Apply " + std::string(NameOf(skin)));
    const core::DashboardManager* account = core::DashboardManager::existing();
    if (account != nullptr && account->currentCastleSkin == static_cast<int>(skin)) EnableApplyButton(false);
    castleSkin = skin;
}

void CastleSkinElement::EnableApplyButton(bool status) {
    if (engine::Button* button = applySkinButton.TryGet()) button->SetInteractable(status);
}

void CastleSkinElement::ApplyNewSkin() {
    core::ScreenManager* host = core::ScreenManager::instance.TryGet();
    if (host == nullptr) {
        engine::LogError("CastleSkinElement: no screen manager to send the skin through");
        return;
    }
    // The host has one answer slot: set just before the request leaves, so this row's answer comes back here.
    host->responseData = engine::Bind(*this, &CastleSkinElement::OnSkinApplied);
    host->PostData(APIConst::UPDATE_CASTLE_SKIN_URL(), {{"castle_skin", std::to_string(static_cast<int>(castleSkin))}});
}

void CastleSkinElement::OnSkinApplied(const std::string& json) {
    static_cast<void>(json);  // the body says nothing more than its success
    if (core::InGameNotifications* notifications = core::InGameNotifications::instance.TryGet()) {
        notifications->ShowNotification("Skin Applied", 5.0f);
    }
    if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
        sound->PlaySound(art::AllGameAudioNames::InGameNotificationSound);
    }
    if (core::DashboardManager* account = core::DashboardManager::existing()) {
        account->currentCastleSkin = static_cast<int>(castleSkin);
    }
    // Rebuilding destroys this row: nothing of it is used after.
    if (StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet()) {
        stronghold->UpdateUserCastleSkinMenu();
    }
}

}  // namespace city
