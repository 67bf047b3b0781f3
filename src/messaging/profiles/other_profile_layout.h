#pragma once
// Another player's profile: the avatar, name and alliance tag, four figures, and Quick Mail and Invite.

namespace engine {
class Object;
}

namespace messaging {

class UserProfileManager;

// Builds the screen, hidden, on `canvasRoot`.
void BuildOtherProfileScreen(engine::Object& canvasRoot, UserProfileManager& profiles);

}  // namespace messaging
