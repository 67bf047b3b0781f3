#pragma once
// Fills the login screen's e-mail and password fields for a developer, from the developer's own local settings.
// It is only put on the login screen in a development build, and only when those settings are given: no
// account's texts are ever part of the game.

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
