#pragma once
// What the chat and the mail need of the player profiles, filled when the profiles are put together: another
// player's profile by user id, and the picture of an avatar number. While empty, a request for a profile is
// logged and skipped, and every avatar shows its row's own picture.

#include <functional>
#include <string>

namespace messaging {

struct ProfileHooks {
    std::function<void(const std::string& userId)> populateOtherUserProfileScreen;
    // The icon of avatar number n, or empty text for a number the table does not have.
    std::function<std::string(int avatar)> avatarIcon;

    static ProfileHooks& Get() {
        static ProfileHooks hooks;
        return hooks;
    }
};

}  // namespace messaging
