#pragma once
// Signing up, logging in by hand or by the saved account, recovering a password, and logging out. It sits on
// the pipeline's own object, so it lives for the whole run; its requests go without the login token, and their
// answers fill the signed-in state of the pipeline.

#include <string>
#include <string_view>

#include "core/account/account_data.h"
#include "engine/scene/component.h"

namespace core {

class AccountRequests final : public engine::Component {
public:
    static AccountRequests& Instance();
    // A saved account is on the device (its file is not empty).
    static bool HasSavedAccount();

    AccountData accountData;
    bool forceLoginGetSetDone = false;
    std::string OTPEmail;
    std::string otpCode;  // the recovery code the player typed
    RegisterData registerData;
    ForgotPasswordData forgotPasswordData;

    // The login scene's buttons, after their input checks.
    void SendLogInRequest();
    void SendRegisterRequest();
    void SendOTPRequest();
    void SubmitOTPRequest();
    void ChangePasswordRequest();

    // The saved account's login: true once it has been sent, false when there is none to send.
    bool CheckForAutoLogin();
    void ForceLogin(bool isUsername, const std::string& accountName, const std::string& password);

    void LogInStatusCheck(const std::string& json);
    void ForceLogInStatusCheck(const std::string& json);
    void PopulateFieldsOnSuccessfulLogin();
    void LogInSuccess();
    // A login on another device: log out, then tell the player why.
    void LogInFailed(std::string_view message);
    // Forgets the saved account and starts the client again from the loading scene.
    void LogOut();

private:
    void SetDashBoardInfo(const std::string& json);
    void CheckRegisterSuccess(const std::string& json);
    void RegisterSuccess();
    void CheckEmailValidFromBackEnd(const std::string& json);
    void SaveAccount();
    void Retry(std::string_view message);
    engine::Task LogOutCor();
};

}  // namespace core
