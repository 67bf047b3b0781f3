#pragma once
// The login scene's input fields and its five screens, as the account requests read them.

#include <vector>

#include "core/account/authentication_screens.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace core {

// Marks a screen object of the login scene with its kind.
class AuthenticationScreenType final : public engine::Component {
public:
    AuthenticationScreen screenType = AuthenticationScreen::LoginScreen;
};

class AuthenticationDataRefrenceHolder final : public engine::Component {
public:
    static inline engine::Handle<AuthenticationDataRefrenceHolder> instance;

    engine::Handle<engine::InputField> logInUsername;
    engine::Handle<engine::InputField> logInpassword;
    engine::Handle<engine::InputField> registerEmail;
    engine::Handle<engine::InputField> registerUsername;
    engine::Handle<engine::InputField> registerPassword;
    engine::Handle<engine::InputField> registerPasswordConfirmation;
    engine::Handle<engine::InputField> passwordRecoveryEmail;
    engine::Handle<engine::InputField> textOTP;
    engine::Handle<engine::InputField> newPassword;
    engine::Handle<engine::InputField> newPasswordConfirmation;
    std::vector<engine::Handle<engine::Object>> allAuthenticationScreens;

    void Awake() override { instance = engine::Handle<AuthenticationDataRefrenceHolder>(*this); }

    // Shows the screen of that kind and hides the others; an object without its kind is left alone (logged).
    void TurnOnSpecifiedScreen(AuthenticationScreen screenToTurnOn);
    // The text of a field, or the empty text when the field is gone.
    static std::string TextOf(const engine::Handle<engine::InputField>& field);
};

}  // namespace core
