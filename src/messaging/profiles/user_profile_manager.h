#pragma once
// The profiles: the player's own (levels, name, alliance, e-mail, tagline, kills, avatar) with the tagline and
// e-mail changes, and another player's (levels, name, alliance tag, kills, power, avatar) with Quick Mail and an
// invitation to the player's own alliance. Other screens open another's through PopulateOtherUserProfileScreen.

#include <optional>

#include <functional>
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
    engine::Handle<engine::InputField> taglineField;
    engine::Handle<engine::InputField> emailField;
    engine::Handle<engine::Button> taglineButton;
    engine::Handle<engine::Button> emailButton;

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
};

}  // namespace messaging
