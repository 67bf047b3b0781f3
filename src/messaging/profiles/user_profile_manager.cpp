#include "messaging/profiles/user_profile_manager.h"

#include "art/icons/icons.h"
#include "art/messaging/avatars.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "messaging/profiles/king_system_manager.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"

namespace messaging {
namespace {

void SetLabel(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

UserProfileManager::Hooks& UserProfileManager::hooks() {
    static Hooks registered;
    return registered;
}

void UserProfileManager::PopulateOtherUserProfileScreen(const std::string& userId) {
    const engine::Handle<UserProfileManager> self(*this);
    // The answer goes to the handler that stood when its own request left.
    responseData = [self](const std::string& json) {
        if (UserProfileManager* live = self.TryGet()) live->OnOtherProfile(json);
    };
    GetData(APIConst::OnBase("api/auth/getotheruserdata/") + engine::UrlEncode(userId));
}

void UserProfileManager::OnOtherProfile(const std::string& json) {
    UserProfile answer;
    if (!engine::ReadJson(json, answer) || !answer.success) {
        engine::LogError("profiles: an unreadable profile; skipped");
        return;
    }
    selectedOtherUserData = std::move(answer);
    const UserProfileDataUnit& data = selectedOtherUserData.data;
    SetLabel(otherHeroLevelText, std::to_string(data.hero_level));
    SetLabel(otherCastleLevelText, std::to_string(data.castle_level));
    SetLabel(otherUserNameText, data.username);
    if (engine::Object* bar = otherAllianceBar.TryGet()) bar->SetActive(data.in_alliance);
    if (data.in_alliance) SetLabel(otherAllianceText, "[" + data.alliance_tag + "]");
    SetLabel(otherKillsText, std::to_string(data.total_kills));
    SetLabel(otherPowerText, ui::SHNConverter::GetShorthandNotation(data.power));
    // An avatar number the table doesn't have leaves the picture as it was.
    if (const std::optional<std::size_t> avatar = KingSystemManager::AvatarIndex(data.avatar)) {
        if (engine::Image* image = otherAvatarImage.TryGet()) {
            image->sprite = art::Icons::Shared().Get(art::avatars::kAvatars[*avatar].icon);
        }
    }
    if (engine::Object* invite = inviteButton.TryGet()) invite->SetActive(static_cast<bool>(hooks().inviteToAlliance));
    if (engine::Object* screen = otherProfileScreen.TryGet()) screen->SetActive(true);
}

void UserProfileManager::MailOtherUserButton() {
    if (!hooks().composeMail) return engine::LogWarning("profiles: no mail to write with");
    CloseOtherUserProfile();
    hooks().composeMail(selectedOtherUserData.data.username, "Quick Mail");
}

void UserProfileManager::SendInvitationToJoinMyAlliance() {
    if (!hooks().inAlliance || !hooks().inAlliance()) {
        if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) {
            popups->LoadInfoPopUp("You are not a part of any alliance currently", "Ok");
        }
        return;
    }
    if (hooks().inviteToAlliance) hooks().inviteToAlliance(selectedOtherUserData.data.username);
}

void UserProfileManager::CloseOtherUserProfile() {
    if (engine::Object* screen = otherProfileScreen.TryGet()) screen->SetActive(false);
}

}  // namespace messaging
