#pragma once
// The login scene's input state, kept up to date as the player types: whether a name is an e-mail address,
// whether two passwords match.

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace core {

class AuthenticationManager final : public engine::Component {
public:
    static inline engine::Handle<AuthenticationManager> instance;

    std::string emailUsernameState = "username";
    bool sendOTPTargetIsEmail = false;
    bool registerEmailIsEmail = false;
    bool registerUsernameIsUsername = false;
    bool newPassMatchCheck = false;
    bool registerPassMatchCheck = false;

    void Awake() override { instance = engine::Handle<AuthenticationManager>(*this); }

    // Bound to the change events of their fields.
    void UpdateEmailUsernameState();
    void UpdateSendOTPEmailState();
    void UpdateRegisterEmailState();
    void UpdateRegisterUsernameState();
    void UpdateNewPasswordsMatchCheck();
    void UpdateRegisterPasswordsMatchCheck();

    // An '@' and, somewhere after the first '@', a '.'; nothing else is tested.
    static bool CheckStringEmail(std::string_view target);
    static std::string Lower(std::string_view text);
};

// The login scene's buttons.
class AuthenticationClickEvents final : public engine::Component {
public:
    void Login();
    void RegisterRequest();
    void Register();
    void ForgotPassword();
    void GoToLoginScreen();
    void SendOTPRequest();
    void SubmitOTP();
    void ChangePasswordRequest();
};

// Opens the login scene's screens by position, as its buttons ask.
class UIManagerSplash final : public engine::Component {
public:
    static inline engine::Handle<UIManagerSplash> instance;
    int lastOpenedIndex = 0;
    void Awake() override { instance = engine::Handle<UIManagerSplash>(*this); }
    void OpenScreenByEnum(int uiScreenEnum);
};

}  // namespace core
