#pragma once
// Another player's profile: their levels, name, alliance tag, kills, power and avatar, with Quick Mail and an
// invitation to the player's own alliance. Other screens open it through PopulateOtherUserProfileScreen.

#include <functional>
#include <string>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "messaging/profiles/user_profile_records.h"

namespace engine {
class Image;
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
        // Invites a player by name; empty while the alliance offers no invitations, and then the button is hidden.
        std::function<void(const std::string& userName)> inviteToAlliance;
    };
    static Hooks& hooks();

    UserProfile selectedOtherUserData;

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

    void PopulateOtherUserProfileScreen(const std::string& userId);
    void OnOtherProfile(const std::string& json);
    void MailOtherUserButton();
    void SendInvitationToJoinMyAlliance();
    void CloseOtherUserProfile();
};

}  // namespace messaging
