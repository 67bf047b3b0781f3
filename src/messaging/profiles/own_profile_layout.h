#pragma once
// The player's own profile: avatar, name, alliance, figures, e-mail and tagline, and the fields that change the
// tagline and the e-mail address.

namespace engine {
class Object;
}

namespace messaging {

class UserProfileManager;

// Builds the screen, hidden, on `canvasRoot`.
void BuildOwnProfileScreen(engine::Object& canvasRoot, UserProfileManager& profiles);

}  // namespace messaging
