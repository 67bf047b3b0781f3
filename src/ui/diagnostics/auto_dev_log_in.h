#pragma once
// Fills the login screen's e-mail and password fields for a developer: the name from the developer's own local
// settings, the password from the system's secret store, never from a file. The login scene puts it on the login
// screen only in a developer build (any but a release) and only when a name is given: no account's texts are
// ever part of the game.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"

namespace platform {
class SecretStore;
}

namespace ui {

class AutoDevLogIn final : public engine::Component {
public:
    std::string username;
    platform::SecretStore* passwordStore = nullptr;  // none, or nothing stored: the password field stays empty
    engine::Handle<engine::InputField> usernameIF;
    engine::Handle<engine::InputField> passwordIF;

    void Start() override;
};

}  // namespace ui
