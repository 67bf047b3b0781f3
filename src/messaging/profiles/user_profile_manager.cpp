#include "messaging/profiles/user_profile_manager.h"

#include "art/icons/icons.h"
#include "art/messaging/avatars.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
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

void UserProfileManager::PopulateUserProfileScreen() {
    const engine::Handle<UserProfileManager> self(*this);
    responseData = [self](const std::string& json) {
        if (UserProfileManager* live = self.TryGet()) live->OnOwnProfile(json);
    };
    GetData(APIConst::OnBase("api/auth/getotheruserdata/") +
            engine::UrlEncode(core::DashboardManager::instance().logIn_id));
}

void UserProfileManager::OnOwnProfile(const std::string& json) {
    UserProfile answer;
    if (!engine::ReadJson(json, answer) || !answer.success) {
        engine::LogError("profiles: an unreadable own profile; skipped");
        return;
    }
    myProfileData = std::move(answer);
    const UserProfileDataUnit& data = myProfileData.data;
    SetLabel(heroLevelText, std::to_string(data.hero_level));
    SetLabel(castleLevelText, std::to_string(data.castle_level));
    SetLabel(userNameText, data.username);
    if (engine::Object* line = allianceLine.TryGet()) line->SetActive(data.in_alliance);
    if (data.in_alliance) {
        const std::string name = hooks().ownAllianceName ? hooks().ownAllianceName() : std::string();
        SetLabel(allianceText, "[" + data.alliance_tag + "] " + name);
    }
    const auto& account = core::DashboardManager::instance().dashBoardInfo.data;
    SetLabel(emailText, account ? account->email : std::string());
    SetLabel(taglineText, data.tagline);
    SetLabel(killsText, ui::SHNConverter::GetShorthandNotation(data.total_kills));
    SetAvatar(data.avatar);
}

void UserProfileManager::SetAvatar(const std::string& avatarText) {
    const std::optional<std::size_t> avatar = KingSystemManager::AvatarIndex(avatarText);
    if (!avatar) {
        engine::LogWarning("User Profile Picture Coming from server: \"{}\" is no avatar", avatarText);
        return;
    }
    if (engine::Image* image = avatarImage.TryGet()) {
        image->sprite = art::Icons::Shared().Get(art::avatars::kAvatars[*avatar].icon);
    }
}

void UserProfileManager::applyData() {
    const std::pair<engine::Handle<engine::InputField>*, engine::Handle<engine::Button>*> pairs[] = {
        {&taglineField, &taglineButton}, {&emailField, &emailButton}};
    for (const auto& [field, button] : pairs) {
        const engine::InputField* input = field->TryGet();
        if (engine::Button* live = button->TryGet()) live->SetInteractable(input != nullptr && !input->Text().empty());
    }
}

void UserProfileManager::changeStatus(engine::InputField& field) {
    const std::string& tagline = field.Text();
    if (tagline.empty()) return;
    const engine::Handle<UserProfileManager> self(*this);
    responseData = [self, tagline](const std::string&) {
        if (UserProfileManager* live = self.TryGet()) live->updateData({std::nullopt, tagline});
    };
    PostData(APIConst::OnBase("api/auth/updatetagline"), {{"tagline", tagline}});
}

void UserProfileManager::changeEmail(engine::InputField& field) {
    const std::string& email = field.Text();
    if (email.empty()) return;
    // Nothing follows the answer here: the server's push of the change signs the player out.
    responseData = [](const std::string&) {};
    PostData(APIConst::OnBase("api/auth/updateemailandpassword"), {{"email", email}});
}

void UserProfileManager::updateData(const ProfileUpdate& update) {
    core::DashboardManager& account = core::DashboardManager::instance();
    if (update.username) {
        SetLabel(userNameText, *update.username);
        account.userName = *update.username;
    }
    if (update.tagline) {
        SetLabel(taglineText, *update.tagline);
        if (account.dashBoardInfo.data) account.dashBoardInfo.data->tagline = *update.tagline;
        myProfileData.data.tagline = *update.tagline;
    }
}

void UserProfileManager::CloseUserProfile() {
    if (engine::Object* screen = profileScreen.TryGet()) screen->SetActive(false);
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
