#pragma once
// The profiles: the player's own (levels, name, alliance, e-mail, tagline, kills, avatar, the server's date) with
// the changes of name and avatar (one item each), tagline and e-mail, and another player's (levels, name, alliance tag,
// kills, power, avatar) with Quick Mail and an invitation to the player's own alliance. Other screens open another's
// through PopulateOtherUserProfileScreen.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "messaging/profiles/user_profile_records.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class Object;
}  // namespace engine

namespace progression {
class ShopItemScript;
}

namespace messaging {

class UserProfileManager final : public core::BaseManager<UserProfileManager> {
public:
    // What the profile needs of the mail and the alliance, filled when the client is put together.
    struct Hooks {
        std::function<void(const std::string& userName, const std::string& subject)> composeMail;
        std::function<bool()> inAlliance;
        std::function<std::string()> ownAllianceName;
        // Invites a player by name; empty while the alliance offers no invitations, and then the button is hidden.
        std::function<void(const std::string& userName)> inviteToAlliance;
    };
    static Hooks& hooks();

    UserProfile myProfileData;
    UserProfile selectedOtherUserData;

    // The own profile's screen and its parts.
    engine::Handle<engine::Object> profileScreen;
    engine::Handle<engine::Label> userNameText;
    engine::Handle<engine::Object> allianceLine;
    engine::Handle<engine::Label> allianceText;
    engine::Handle<engine::Label> emailText;
    engine::Handle<engine::Label> taglineText;
    engine::Handle<engine::Label> killsText;
    engine::Handle<engine::Label> heroLevelText;
    engine::Handle<engine::Label> castleLevelText;
    engine::Handle<engine::Image> avatarImage;
    engine::Handle<engine::Label> serverTimeText;
    engine::Handle<engine::InputField> usernameField;
    engine::Handle<engine::Button> usernameButton;
    engine::Handle<engine::InputField> taglineField;
    engine::Handle<engine::InputField> emailField;
    engine::Handle<engine::Button> taglineButton;
    engine::Handle<engine::Button> emailButton;
    // The avatar picker over the own profile, with the avatar chosen last.
    engine::Handle<engine::Object> avatarPicker;
    engine::Handle<engine::Image> selectedAvatarImage;

    // The other profile's screen and its parts.
    engine::Handle<engine::Object> otherProfileScreen;
    engine::Handle<engine::Label> otherUserNameText;
    engine::Handle<engine::Object> otherAllianceBar;
    engine::Handle<engine::Label> otherAllianceText;
    engine::Handle<engine::Label> otherCastleLevelText;
    engine::Handle<engine::Label> otherHeroLevelText;
    engine::Handle<engine::Label> otherKillsText;
    engine::Handle<engine::Label> otherPowerText;
    engine::Handle<engine::Image> otherAvatarImage;
    engine::Handle<engine::Object> inviteButton;

    void PopulateUserProfileScreen();
    void OnOwnProfile(const std::string& json);
    void OnServerTime(std::int64_t servertimestamp);
    // Each is paid with one item of its kind when one is owned, else with the shop's offer.
    void changeUsername(engine::InputField& field);
    void changeAvatar(int avatar);
    void OpenAvatarPicker();
    void CloseAvatarPicker();
    void changeStatus(engine::InputField& field);
    void changeEmail(engine::InputField& field);
    // Each change button can be pressed exactly while its field holds text.
    void applyData();
    // What a change hands on: a name or tagline the record does not hold is absent, and left as it is.
    struct ProfileUpdate {
        std::optional<std::string> username;
        std::optional<std::string> tagline;
    };
    void updateData(const ProfileUpdate& update);
    void SetAvatar(const std::string& avatarText);
    void CloseUserProfile();

    void PopulateOtherUserProfileScreen(const std::string& userId);
    void OnOtherProfile(const std::string& json);
    void MailOtherUserButton();
    void SendInvitationToJoinMyAlliance();
    void CloseOtherUserProfile();

private:
    void PostUsername(const std::string& name, const std::string& shopId,
                      const engine::Handle<progression::ShopItemScript>& owned);
    void PostAvatar(int avatar, const engine::Handle<progression::ShopItemScript>& owned);
};

}  // namespace messaging
