/*
 * Keeps the flags that describe what the player has typed and passes the button presses on. A
 * change event calls an update method, which reads its fields again and stores the result; the
 * account requests later test that result instead of the text. Login and sign-up go through the
 * age question first, while the other buttons switch the screen or call AccountRequests directly.
 */
#include "core/account/authentication_manager.h"

#include "core/account/account_requests.h"
#include "core/account/authentication_data_refrence_holder.h"
#include "core/frame/device_services.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace core {
namespace {

using Holder = AuthenticationDataRefrenceHolder;

std::string Field(engine::Handle<engine::InputField> Holder::* field) {
    const Holder* holder = Holder::instance.TryGet();
    return holder != nullptr ? Holder::TextOf(holder->*field) : std::string();
}

// Two empty fields don't count as a match, so the flag stays false until something has been typed
// in both.
bool Match(const std::string& first, const std::string& second) {
    return !first.empty() && !second.empty() && first == second;
}

// The age question before a login or a sign-up; "NO" quits the game.
void AskAge(std::function<void()> onYes) {
    ui::PopUpAndProgressScreenManager* popups = MakeSingleton::Popups();
    // Without the popup screen the question can't be asked, so onYes isn't run and no request goes
    // out.
    if (popups == nullptr) return;
    popups->LoadConfirmPopUp("Before you enter the game, \nPlease confirm that you are 18+ of AGE!", "YES", "NO",
                             std::move(onYes), [] {
                                 if (DeviceServices::Get().quit) DeviceServices::Get().quit();
                             });
}

void ShowScreen(AuthenticationScreen screen) {
    if (Holder* holder = Holder::instance.TryGet()) holder->TurnOnSpecifiedScreen(screen);
}

}  // namespace

bool AuthenticationManager::CheckStringEmail(std::string_view target) {
    const std::size_t at = target.find('@');
    return at != std::string_view::npos && target.find('.', at + 1) != std::string_view::npos;
}

// Changes the letters A to Z only, whatever the locale, and leaves other bytes alone, so UTF-8
// text stays whole. For 'Q' the offset from 'A' is 16, which added to 'a' gives 'q'.
std::string AuthenticationManager::Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

void AuthenticationManager::UpdateEmailUsernameState() {
    // AccountRequests compares with the literal "email", so the spelling has to stay the same in
    // both places. An empty field counts as "username".
    emailUsernameState = CheckStringEmail(Lower(Field(&Holder::logInUsername))) ? "email" : "username";
}

void AuthenticationManager::UpdateSendOTPEmailState() {
    sendOTPTargetIsEmail = CheckStringEmail(Lower(Field(&Holder::passwordRecoveryEmail)));
}

void AuthenticationManager::UpdateRegisterEmailState() {
    const std::string email = Field(&Holder::registerEmail);
    registerEmailIsEmail = CheckStringEmail(email) && !email.empty();
}

void AuthenticationManager::UpdateRegisterUsernameState() {
    const std::string name = Field(&Holder::registerUsername);
    registerUsernameIsUsername = !name.empty() && !CheckStringEmail(name);
}

void AuthenticationManager::UpdateNewPasswordsMatchCheck() {
    newPassMatchCheck = Match(Field(&Holder::newPassword), Field(&Holder::newPasswordConfirmation));
}

void AuthenticationManager::UpdateRegisterPasswordsMatchCheck() {
    registerPassMatchCheck = Match(Field(&Holder::registerPassword), Field(&Holder::registerPasswordConfirmation));
}

void AuthenticationClickEvents::Login() {
    AskAge([] { AccountRequests::Instance().SendLogInRequest(); });
}

void AuthenticationClickEvents::RegisterRequest() {
    AskAge([] { AccountRequests::Instance().SendRegisterRequest(); });
}

void AuthenticationClickEvents::Register() { ShowScreen(AuthenticationScreen::RegisterScreen); }
void AuthenticationClickEvents::ForgotPassword() { ShowScreen(AuthenticationScreen::SendOTPScreen); }
void AuthenticationClickEvents::GoToLoginScreen() { ShowScreen(AuthenticationScreen::LoginScreen); }
void AuthenticationClickEvents::SendOTPRequest() { AccountRequests::Instance().SendOTPRequest(); }
void AuthenticationClickEvents::SubmitOTP() { AccountRequests::Instance().SubmitOTPRequest(); }
void AuthenticationClickEvents::ChangePasswordRequest() { AccountRequests::Instance().ChangePasswordRequest(); }

// Takes a position in the screen list, not a screen kind; a position outside the list is logged
// and changes nothing.
void UIManagerSplash::OpenScreenByEnum(int uiScreenEnum) {
    Holder* holder = Holder::instance.TryGet();
    if (holder == nullptr) return;
    auto& screens = holder->allAuthenticationScreens;
    if (uiScreenEnum < 0 || uiScreenEnum >= static_cast<int>(screens.size())) {
        engine::LogWarning("login: no screen at {}", uiScreenEnum);
        return;
    }
    // The remembered position is tested again because the list may have become shorter. Hiding
    // comes before showing: when position 2 is opened twice in a row, the screen goes off and on
    // and ends up visible, where the reverse order would hide it.
    if (lastOpenedIndex >= 0 && lastOpenedIndex < static_cast<int>(screens.size())) {
        if (engine::Object* last = screens[static_cast<std::size_t>(lastOpenedIndex)].TryGet()) last->SetActive(false);
    }
    if (engine::Object* next = screens[static_cast<std::size_t>(uiScreenEnum)].TryGet()) next->SetActive(true);
    lastOpenedIndex = uiScreenEnum;
}

}  // namespace core
