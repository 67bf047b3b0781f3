/*
 * Turns the texts of the login scene's fields into web forms, posts them and handles the answers.
 * A sending method reads its fields through the holder, tests them and the flags that the input
 * component keeps, and stops at the first failed check with a popup. The answer to a manual or a
 * saved login fills the pipeline's signed-in state; the manual one also saves the account, which
 * CheckForAutoLogin reads back at a later start. Password recovery runs over three screens, and
 * the address and the code from the first two stay in members until ChangePasswordRequest sends
 * them.
 */
#include "core/account/account_requests.h"

#include "core/account/authentication_data_refrence_holder.h"
#include "core/account/authentication_manager.h"
#include "core/data/json_saver.h"
#include "core/frame/api_const.h"
#include "core/frame/device_services.h"
#include "core/frame/make_singleton.h"
#include "core/frame/string_constants.h"
#include "core/loading/loading_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "platform/secrets/secret_store.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace core {
namespace {

using Holder = AuthenticationDataRefrenceHolder;
namespace sc = StringConstants;

// Takes a pointer to member, so the holder is looked up anew at each call. A missing holder reads
// as an empty text, which the callers' checks for empty input then turn away.
std::string Field(engine::Handle<engine::InputField> Holder::* field) {
    const Holder* holder = Holder::instance.TryGet();
    return holder != nullptr ? Holder::TextOf(holder->*field) : std::string();
}

// Can be null, so callers test it before they read a flag and treat a missing component like a
// failed check.
AuthenticationManager* Inputs() { return AuthenticationManager::instance.TryGet(); }

void Popup(std::string_view message, std::string_view button) {
    if (ui::PopUpAndProgressScreenManager* popups = MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

void ShowScreen(AuthenticationScreen screen) {
    if (Holder* holder = Holder::instance.TryGet()) holder->TurnOnSpecifiedScreen(screen);
}

// The account forms go without the login token.
void PostAccountForm(const std::string& url, const engine::WebForm& form, ResponseHandlerDelegate onSuccess) {
    DashboardManager::instance().SendRequestMasterOld(url, "", "", form, std::move(onSuccess));
}

}  // namespace

// The first call adds the component to the pipeline's object and later calls find it there, so the
// saved account, the recovery address and the code are shared by everything that goes through
// here.
AccountRequests& AccountRequests::Instance() {
    engine::Object& home = DashboardManager::instance().Owner();
    if (auto* account = home.GetComponent<AccountRequests>()) return *account;
    return home.AddComponent<AccountRequests>();
}

// Matches LogOut, which writes an empty text to this file. A file with text in it is no promise of
// an automatic login: CheckForAutoLogin still returns false when rememberMe is off or the
// credential is missing.
bool AccountRequests::HasSavedAccount() {
    return !JSONSaver::ReadDataFromSpecificFile(EnumData::DataSavers::loginData).empty();
}

void AccountRequests::Retry(std::string_view message) { Popup(message, "RETRY"); }

// ---- manual login and sign-up

void AccountRequests::SendLogInRequest() {
    // The name is compared and sent in lower case, the password exactly as typed.
    const std::string name = AuthenticationManager::Lower(Field(&Holder::logInUsername));
    const std::string password = Field(&Holder::logInpassword);
    if (name.empty()) return Retry(sc::LOGIN_USERNAME_NOT_ENTERED_MESSAGE);
    if (password.empty()) return Retry(sc::PASSWORD_EMPTY_MESSAGE);
    // The state was set by the field's last change event, not tested here. A name such as "anna"
    // leaves it at "username" and is turned away, so a manual login goes through with an e-mail
    // address only.
    if (Inputs() == nullptr || Inputs()->emailUsernameState != "email") return Retry(sc::EMAIL_NOT_VALID_MESSAGE);
    engine::WebForm form{{std::string(sc::EMAIL_ID), name}, {std::string(sc::PASSWORD_ID), password}};
    const std::string& push = DashboardManager::instance().token;
    // The key is left out of the form altogether when there is no token yet, rather than sent with
    // an empty value.
    if (!push.empty()) form.emplace_back(std::string(sc::TOKEN_ID), push);
    PostAccountForm(APIConst::SINGIN_URL(), form, engine::Bind(*this, &AccountRequests::LogInStatusCheck));
}

void AccountRequests::SendRegisterRequest() {
    AuthenticationManager* inputs = Inputs();
    const std::string email = Field(&Holder::registerEmail);
    const std::string name = Field(&Holder::registerUsername);
    const std::string password = Field(&Holder::registerPassword);
    const std::string confirmation = Field(&Holder::registerPasswordConfirmation);
    // Each field is tested for being empty before its flag is read, because the flags are false
    // for an empty field too and the player would get the less exact message. The null test on
    // inputs has to stay ahead of the two later checks that use the pointer without testing it.
    if (email.empty()) return Retry(sc::EMAIL_EMPTY_MESSAGE);
    if (inputs == nullptr || !inputs->registerEmailIsEmail) return Retry(sc::EMAIL_NOT_VALID_MESSAGE);
    if (name.empty()) return Retry(sc::USER_NAME_EMPTY_MESSAGE);
    if (!inputs->registerUsernameIsUsername) return Retry(sc::REGISTER_USERNAME_NOT_VALID_MESSAGE);
    if (password.empty()) return Retry(sc::PASSWORD_EMPTY_MESSAGE);
    if (confirmation.empty()) return Retry(sc::CONFIRMATION_PASSWORD_EMPTY_MESSAGE);
    if (!inputs->registerPassMatchCheck) return Retry(sc::PASSWORD_DO_NOT_MATCH_MESSAGE);
    PostAccountForm(APIConst::SIGNUP_URL(),
                    {{std::string(sc::DEVICE_ID), DeviceServices::Get().deviceId},
                     {std::string(sc::EMAIL_ID), email},
                     {std::string(sc::USERNAME_ID), name},
                     {std::string(sc::PASSWORD_ID), password}},
                    engine::Bind(*this, &AccountRequests::CheckRegisterSuccess));
}

void AccountRequests::CheckRegisterSuccess(const std::string& json) {
    registerData = engine::ParseJson<RegisterData>(json);
    if (registerData.success) RegisterSuccess();
}

void AccountRequests::RegisterSuccess() {
    Popup(sc::VERIFICATION_SENT_TO_EMAIL_MESSAGE, "Ok");
    ShowScreen(AuthenticationScreen::LoginScreen);
}

// ---- password recovery

void AccountRequests::SendOTPRequest() {
    const std::string email = AuthenticationManager::Lower(Field(&Holder::passwordRecoveryEmail));
    if (email.empty()) return Popup(sc::EMAIL_EMPTY_MESSAGE, "Ok");
    if (Inputs() == nullptr || !Inputs()->sendOTPTargetIsEmail) return Popup(sc::EMAIL_NOT_VALID_MESSAGE, "Ok");
    // Kept for ChangePasswordRequest, which sends it two screens later. It is set after the
    // checks, so refused input leaves the earlier address in place.
    OTPEmail = email;
    PostAccountForm(APIConst::FORGOTPASS_URL(), {{std::string(sc::EMAIL_ID), email}},
                    engine::Bind(*this, &AccountRequests::CheckEmailValidFromBackEnd));
}

void AccountRequests::CheckEmailValidFromBackEnd(const std::string& json) {
    forgotPasswordData = engine::ParseJson<ForgotPasswordData>(json);
    Popup(forgotPasswordData.message, "Ok");
    // The message text decides, not the success flag: this constant has to equal the server's
    // wording exactly for the player to stay on the present screen.
    if (forgotPasswordData.message == sc::FP_EMAIL_NOTVALID_MESSAGE) {
        Popup(sc::FP_EMAIL_NOTVALID_MESSAGE, "Ok");
        return;
    }
    ShowScreen(AuthenticationScreen::OTPConfirmationScreen);
}

// Sends nothing by itself. The code is only stored here and goes out together with the new
// password in ChangePasswordRequest.
void AccountRequests::SubmitOTPRequest() {
    const std::string code = Field(&Holder::textOTP);
    if (code.empty()) return Popup(sc::OTP_ENTER_MESSAGE, "Ok");
    otpCode = code;
    ShowScreen(AuthenticationScreen::SetNewPasswordScreen);
}

void AccountRequests::ChangePasswordRequest() {
    const std::string password = Field(&Holder::newPassword);
    // The flag is true only when both fields hold the same non-empty text, so it covers three
    // cases at once, and the tests inside merely pick the message. With no input component and
    // both fields filled, the mismatch message is shown.
    if (Inputs() == nullptr || !Inputs()->newPassMatchCheck) {
        if (password.empty()) return Retry(sc::PASSWORD_EMPTY_MESSAGE);
        if (Field(&Holder::newPasswordConfirmation).empty()) return Retry(sc::CONFIRMATION_PASSWORD_EMPTY_MESSAGE);
        return Retry(sc::PASSWORD_DO_NOT_MATCH_MESSAGE);
    }
    // The recovery code travels as "otp"; the server checks it for the address under recovery.
    PostAccountForm(APIConst::CHANGEPASS_URL(),
                    {{std::string(sc::EMAIL_ID), OTPEmail}, {std::string(sc::PASSWORD_ID), password}, {"otp", otpCode}},
                    engine::BindTo(*this, [](const std::string&) {
                        Popup(sc::PASSWORD_CHANGE_SUCCESS_MESSAGE, "OK");
                        ShowScreen(AuthenticationScreen::LoginScreen);
                    }));
}

// ---- signing in

bool AccountRequests::CheckForAutoLogin() {
    const std::string saved = JSONSaver::ReadDataFromSpecificFile(EnumData::DataSavers::loginData);
    if (saved.empty()) return false;
    AccountData account;
    if (!engine::ReadJson(saved, account)) {
        engine::LogWarning("login: the saved account can't be read; the login screen opens");
        return false;
    }
    platform::SecretStore* secrets = DeviceServices::Get().secrets;
    account.password = secrets != nullptr ? secrets->Lookup().value_or("") : "";
    // Stored before the remaining checks, so accountData holds what was read even when no login is
    // sent.
    accountData = account;
    if (!account.rememberMe) return false;
    // Without its name or credential nothing can be sent: the player logs in by hand instead.
    if (account.accountName.empty() || account.password.empty()) return false;
    ForceLogin(account.isUserName, account.accountName, account.password);
    return true;
}

void AccountRequests::ForceLogin(bool isUsername, const std::string& accountName, const std::string& password) {
    // Lowered before anything else, so a true value from an earlier login can't be taken for the
    // answer to this one. With an empty name or password it stays false and no request goes out.
    forceLoginGetSetDone = false;
    if (accountName.empty() || password.empty()) return;
    // The saved isUserName picks the key: true sends the name under USERNAME_ID, false under
    // EMAIL_ID.
    engine::WebForm form{{std::string(isUsername ? sc::USERNAME_ID : sc::EMAIL_ID), accountName},
                         {std::string(sc::PASSWORD_ID), password}};
    const std::string& push = DashboardManager::instance().token;
    if (!push.empty()) form.emplace_back(std::string(sc::TOKEN_ID), push);
    PostAccountForm(APIConst::SINGIN_URL(), form, engine::Bind(*this, &AccountRequests::ForceLogInStatusCheck));
}

// Has to run before PopulateFieldsOnSuccessfulLogin, which copies its values out of dashBoardInfo.
void AccountRequests::SetDashBoardInfo(const std::string& json) {
    DashboardManager::instance().dashBoardInfo = DashboardInfo::parse(json);
}

void AccountRequests::LogInStatusCheck(const std::string& json) {
    SetDashBoardInfo(json);
    PopulateFieldsOnSuccessfulLogin();
    LogInSuccess();
}

// Unlike the manual login, this saves nothing, since the account came from the saved data. The
// flag is raised last, so code that sees it true finds the pipeline's fields already filled.
void AccountRequests::ForceLogInStatusCheck(const std::string& json) {
    SetDashBoardInfo(json);
    PopulateFieldsOnSuccessfulLogin();
    forceLoginGetSetDone = true;
}

void AccountRequests::PopulateFieldsOnSuccessfulLogin() {
    DashboardManager& dashboard = DashboardManager::instance();
    const DashboardInfo& info = dashboard.dashBoardInfo;
    dashboard.logInToken = info.token;
    dashboard.kingdomName = info.kingdom_name;
    dashboard.kingdomID = info.kingdom_id;
    // An answer without its data part still sets the token and the kingdom fields above; the
    // player's own fields keep the values they had.
    if (!info.data) return;
    const Data& data = *info.data;
    dashboard.userName = data.username;
    dashboard.logIn_id = data._id;
    dashboard.isKing = data.is_king;
    dashboard.isTutorialShown = data.is_shown_tutorial;
    dashboard.tutorialStep = data.shown_tutorial_step;
    dashboard.currentCastleSkin = data.applied_castle_skin;
    dashboard.unlockedCastleSkins = data.castle_skin;
}

void AccountRequests::LogInSuccess() {
    AuthenticationManager* inputs = Inputs();
    accountData.rememberMe = true;
    // Decides the form key of the next automatic login, so it has to describe the same text that
    // is stored as accountName.
    accountData.isUserName = inputs == nullptr || inputs->emailUsernameState != "email";
    accountData.accountName = AuthenticationManager::Lower(Field(&Holder::logInUsername));
    accountData.password = Field(&Holder::logInpassword);
    SaveAccount();
    engine::Log("LogInSuccess");
    if (LoadingManager* loading = LoadingManager::instance.TryGet()) loading->MegaInit(true);
}

// The account is split in two: WriteJson covers the fields in the table, and the password goes to
// the secret store. Where there is no store, the name is still written, and the next
// CheckForAutoLogin finds no credential and returns false.
void AccountRequests::SaveAccount() {
    JSONSaver::WriteDataToSpecificFile(engine::WriteJson(accountData), EnumData::DataSavers::loginData);
    if (platform::SecretStore* secrets = DeviceServices::Get().secrets) secrets->Store(accountData.password);
}

void AccountRequests::LogInFailed(std::string_view message) {
    LogOut();
    engine::Log("LogOut Reason: {}", message);
    Popup(message, "OK");
}

// Clears both halves that SaveAccount writes. The file is emptied rather than removed, and its
// readers take an empty text for no account.
void AccountRequests::LogOut() {
    JSONSaver::WriteDataToSpecificFile("", EnumData::DataSavers::loginData);
    if (platform::SecretStore* secrets = DeviceServices::Get().secrets) secrets->Clear();
    DashboardManager::instance().BeginNewRun();
    // The task belongs to this component on the pipeline's object, so it can go on while the
    // Single load replaces the login or game scene.
    StartTask(LogOutCor(), "LogOut");
}

engine::Task AccountRequests::LogOutCor() {
    auto load = engine::GetWorld().LoadScene(0, engine::LoadMode::Single);
    while (!load->IsDone()) co_await engine::NextFrame();
}

}  // namespace core
