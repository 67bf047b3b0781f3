/*
 * Fetches profiles, writes them into the bound widgets and sends the player's changes to the
 * server. Before each GetData or PostData a handler is put into responseData, and that order
 * matters because the answer goes to the handler standing when the request leaves. Changes of name
 * and avatar first go through the shop's useVoucher, which calls back with an owned item or an
 * offer. Answers update myProfileData or selectedOtherUserData, and some changes also the
 * DashboardManager's account. Callbacks hold handles, so whatever is gone when they run is
 * skipped.
 */
#include "messaging/profiles/user_profile_manager.h"

#include "art/icons/icons.h"
#include "art/messaging/avatars.h"
#include "core/frame/api_const.h"
#include "core/frame/date_time_getter.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "messaging/profiles/king_system_manager.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"

namespace messaging {
namespace {

// A label that is unbound or already destroyed is passed over, so a profile fills whichever parts
// exist.
void SetLabel(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

// One set of hooks is shared by the whole program and created on first use. An unfilled hook is an
// empty function, and calling one throws, so each is tested before its call.
UserProfileManager::Hooks& UserProfileManager::hooks() {
    static Hooks registered;
    return registered;
}

// The player's own profile comes from the same endpoint as another player's, asked for with the
// login id; only the handler differs.
void UserProfileManager::PopulateUserProfileScreen() {
    const engine::Handle<UserProfileManager> self(*this);
    responseData = [self](const std::string& json) {
        if (UserProfileManager* live = self.TryGet()) live->OnOwnProfile(json);
    };
    GetData(APIConst::OnBase("api/auth/getotheruserdata/") +
            engine::UrlEncode(core::DashboardManager::instance().logIn_id));
}

// The answer is read into a local first, so an unreadable or refused one leaves the earlier record
// and the screen as they were.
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
    // The tag comes with the answer, but the alliance's name does not and is asked of the hook.
    // Outside an alliance the text is left alone, as its line is hidden.
    if (data.in_alliance) {
        const std::string name = hooks().ownAllianceName ? hooks().ownAllianceName() : std::string();
        SetLabel(allianceText, "[" + data.alliance_tag + "] " + name);
    }
    // The profile record carries no e-mail, so it is taken from the account data; while that is
    // absent the label is emptied.
    const auto& account = core::DashboardManager::instance().dashBoardInfo.data;
    SetLabel(emailText, account ? account->email : std::string());
    SetLabel(taglineText, data.tagline);
    SetLabel(killsText, ui::SHNConverter::GetShorthandNotation(data.total_kills));
    SetAvatar(data.avatar);
    // The date arrives in a callback of its own, so the rest of the screen is filled without
    // waiting for it. Without a live socket manager the date keeps its earlier text.
    if (core::VHSocketManager* channel = core::VHSocketManager::instance.TryGet()) {
        channel->UpdateTimeStamps(
            [self = engine::Handle<UserProfileManager>(*this)](const core::ServerTimeStampUnit& time) {
                if (UserProfileManager* live = self.TryGet()) live->OnServerTime(time.servertimestamp);
            });
    }
}

void UserProfileManager::OnServerTime(std::int64_t servertimestamp) {
    const std::string shown = core::DateTimeGetter::WeekdayAndShortDate(servertimestamp);
    // An empty result leaves the date already shown.
    if (!shown.empty()) SetLabel(serverTimeText, shown);
}

// Nothing is posted here: useVoucher picks one of the two callbacks, and that one calls
// PostUsername. Both capture a copy of the name, so later typing in the field does not alter what
// is sent.
void UserProfileManager::changeUsername(engine::InputField& field) {
    const std::string& name = field.Text();
    if (name.empty()) return;
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    if (shop == nullptr || !shop->useVoucher) return engine::LogWarning("profiles: no shop to pay a new name with");
    const engine::Handle<UserProfileManager> self(*this);
    shop->useVoucher(
        "Other", "Shop", "ChangeUserName",
        [self, name](progression::ShopItemScript& owned) {
            // An owned item names its shop entry in itemDataUnit.shop_id, while an offer is
            // identified by shopPackDataUnit._id.
            if (UserProfileManager* live = self.TryGet()) {
                live->PostUsername(name, owned.itemDataUnit.shop_id,
                                   engine::Handle<progression::ShopItemScript>(owned));
            }
        },
        // None owned: the offer's id goes with the same word, and the offer's row is never used up.
        [self, name](progression::ShopItemScript& offer) {
            if (UserProfileManager* live = self.TryGet()) live->PostUsername(name, offer.shopPackDataUnit._id, {});
        });
}

void UserProfileManager::PostUsername(const std::string& name, const std::string& shopId,
                                      const engine::Handle<progression::ShopItemScript>& owned) {
    const engine::Handle<UserProfileManager> self(*this);
    responseData = [self, name, owned](const std::string&) {
        progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
        // The owned item is counted down when the answer arrives, not when the request is sent.
        // For an offer the handle is empty, TryGet gives null and no row is touched. This stands
        // before the check on the manager, so the item is still booked if the profile has gone
        // meanwhile.
        if (progression::ShopItemScript* row = owned.TryGet(); row != nullptr && shop != nullptr) {
            shop->OnItemUsed(*row, 1);
        }
        UserProfileManager* live = self.TryGet();
        if (live == nullptr) return;
        // updateData sets the label and the account's userName but not the record's username,
        // which is why the next line does that.
        live->updateData({name, std::nullopt});
        live->myProfileData.data.username = name;
        // The field is emptied before applyData runs, so the button goes back to disabled.
        if (engine::InputField* field = live->usernameField.TryGet()) field->SetText("");
        live->applyData();
    };
    PostData(APIConst::OnBase("api/auth/changeusername"), {{"shop_id", shopId}, {"username", name}, {"type", "use"}});
}

void UserProfileManager::changeAvatar(int avatar) {
    // The number indexes kAvatars later, so it must lie from 0 to size - 1: with ten avatars 9
    // passes, while 10 and -1 are logged and dropped before the shop is asked.
    if (avatar < 0 || static_cast<std::size_t>(avatar) >= art::avatars::kAvatars.size()) {
        return engine::LogWarning("profiles: no avatar {}", avatar);
    }
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    if (shop == nullptr || !shop->useVoucher) return engine::LogWarning("profiles: no shop to pay an avatar with");
    const engine::Handle<UserProfileManager> self(*this);
    shop->useVoucher(
        "Other", "Shop", "ChangeAvatar",
        [self, avatar](progression::ShopItemScript& owned) {
            if (UserProfileManager* live = self.TryGet()) {
                live->PostAvatar(avatar, engine::Handle<progression::ShopItemScript>(owned));
            }
        },
        [self, avatar](progression::ShopItemScript&) {
            if (UserProfileManager* live = self.TryGet()) live->PostAvatar(avatar, {});
        });
}

void UserProfileManager::PostAvatar(int avatar, const engine::Handle<progression::ShopItemScript>& owned) {
    const engine::Handle<UserProfileManager> self(*this);
    responseData = [self, avatar, owned](const std::string&) {
        progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
        if (progression::ShopItemScript* row = owned.TryGet(); row != nullptr && shop != nullptr) {
            shop->OnItemUsed(*row, 1);
        }
        const std::string text = std::to_string(avatar);
        auto& account = core::DashboardManager::instance().dashBoardInfo.data;
        // The account is updated before the manager is looked up, so the new avatar is kept there
        // even when the profile is no longer alive to show it.
        if (account) account->avatar = text;
        UserProfileManager* live = self.TryGet();
        if (live == nullptr) return;
        live->myProfileData.data.avatar = text;
        live->SetAvatar(text);
        live->CloseAvatarPicker();
    };
    // The item found does not travel: the server takes one of its kind.
    PostData(APIConst::OnBase("api/auth/changeavatar"), {{"avatar", std::to_string(avatar)}, {"type", "local"}});
}

void UserProfileManager::OpenAvatarPicker() {
    if (engine::Object* picker = avatarPicker.TryGet()) {
        picker->SetActive(true);
        // Moved behind its siblings in the order so that it is drawn over them.
        picker->SetAsLastSibling();
    }
}

void UserProfileManager::CloseAvatarPicker() {
    if (engine::Object* picker = avatarPicker.TryGet()) picker->SetActive(false);
}

// Turns the server's text into an index of kAvatars and sets both the profile's picture and the
// picker's. Text that gives no index leaves both pictures unchanged.
void UserProfileManager::SetAvatar(const std::string& avatarText) {
    const std::optional<std::size_t> avatar = KingSystemManager::AvatarIndex(avatarText);
    if (!avatar) {
        engine::LogWarning("User Profile Picture Coming from server: \"{}\" is no avatar", avatarText);
        return;
    }
    for (const engine::Handle<engine::Image>* shown : {&avatarImage, &selectedAvatarImage}) {
        if (engine::Image* image = shown->TryGet()) {
            image->sprite = art::Icons::Shared().Get(art::avatars::kAvatars[*avatar].icon);
        }
    }
}

// Pairs each field with its button and sets the button from the field's present text. A field that
// is not alive counts as empty, so its button is disabled.
void UserProfileManager::applyData() {
    const std::pair<engine::Handle<engine::InputField>*, engine::Handle<engine::Button>*> pairs[] = {
        {&usernameField, &usernameButton}, {&taglineField, &taglineButton}, {&emailField, &emailButton}};
    for (const auto& [field, button] : pairs) {
        const engine::InputField* input = field->TryGet();
        if (engine::Button* live = button->TryGet()) live->SetInteractable(input != nullptr && !input->Text().empty());
    }
}

void UserProfileManager::changeStatus(engine::InputField& field) {
    const std::string& tagline = field.Text();
    if (tagline.empty()) return;
    const engine::Handle<UserProfileManager> self(*this);
    // The new tagline is shown only once the answer comes; until then label, account and record
    // keep the old one.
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

// An absent value means "leave as is", while a present but empty string is written like any other.
// The name goes to the label and the account, the tagline to the label, the account and
// myProfileData.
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

// Keeps the record for the mail and invitation buttons, fills the labels and only then shows the
// screen. A failed answer returns early, so it opens nothing and the player selected before stays
// selected.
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
    // Set again for each profile, so the button follows the hook as it stands now.
    if (engine::Object* invite = inviteButton.TryGet()) invite->SetActive(static_cast<bool>(hooks().inviteToAlliance));
    if (engine::Object* screen = otherProfileScreen.TryGet()) screen->SetActive(true);
}

void UserProfileManager::MailOtherUserButton() {
    if (!hooks().composeMail) return engine::LogWarning("profiles: no mail to write with");
    // The hook is tested before this, so without mail the profile stays open. Closing only hides
    // the screen; selectedOtherUserData still holds the name for the next line.
    CloseOtherUserProfile();
    hooks().composeMail(selectedOtherUserData.data.username, "Quick Mail");
}

void UserProfileManager::SendInvitationToJoinMyAlliance() {
    // Membership is asked at the moment of the press, and a missing inAlliance hook counts as
    // being in no alliance.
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
