#pragma once
// Fills the login screen's e-mail and password fields for a developer, from the developer's own local settings.
// The login scene puts it on the login screen only in a developer build (any but a release) and only when both
// settings are given: no account's texts are ever part of the game.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"

namespace ui {

class AutoDevLogIn final : public engine::Component {
public:
    std::string username;
    std::string password;
    engine::Handle<engine::InputField> usernameIF;
    engine::Handle<engine::InputField> passwordIF;

    void Start() override;
};

}  // namespace ui
