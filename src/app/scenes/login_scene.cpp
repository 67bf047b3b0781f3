/*
 * Builds the five account screens on one canvas and connects them to the components on a separate
 * logic object. The holder keeps handles to the screens and their input fields, the
 * AuthenticationManager is told when a watched field changes, and the click component receives the
 * button presses. Those components are created first, because the screens and fields register with
 * them while they are being built. Once all the screens exist, the holder is asked to turn on the
 * login screen.
 */
#include "app/scenes/login_scene.h"

#include <functional>

#include "app/scenes/scene_orders.h"
#include "app/scenes/title_banner.h"
#include "core/account/authentication_data_refrence_holder.h"
#include "core/account/authentication_manager.h"
#include "core/frame/device_services.h"
#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/diagnostics/auto_dev_log_in.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace app {
namespace {

#ifdef VH_DEVELOPER_BUILD
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;  // a release for players never fills the login in
#endif

using core::AuthenticationClickEvents;
using core::AuthenticationManager;
using Field = engine::Handle<engine::InputField>;

// One screen: a parchment panel below the game's name, as high as its heading, fields and buttons.
engine::Object& Screen(engine::Object& canvasRoot, const char* name, AuthenticationScreen kind,
                       core::AuthenticationDataRefrenceHolder& holder, const char* heading) {
    // The outer object fills the canvas and is what the holder lists, tagged with its screen type.
    // The function returns the inner panel instead, since that is the column to which headings,
    // fields and buttons are added.
    engine::RectTransform& screen = engine::MakeWidget(canvasRoot, name);
    screen.Stretch();
    screen.Owner().AddComponent<core::AuthenticationScreenType>().screenType = kind;
    holder.allAuthenticationScreens.emplace_back(screen.Owner());
    engine::RectTransform& panel = engine::MakeWidget(screen.Owner(), "Panel");
    // The height of 400 is only a starting value, as the size fitter below replaces it with the
    // height of the contents. With the pivot on the top edge the panel then grows downwards, and
    // its top stays clear of the title.
    panel.Place({0.5f, 1.0f}, {kit::theme::kLoginPanelWidth, 400.0f}, {0.0f, -kit::theme::kLoginPanelTop});
    panel.pivot = {0.5f, 1.0f};
    kit::SkinImage(panel.Owner(), art::Skin::PanelParchment);
    auto& column = panel.Owner().AddComponent<engine::VerticalLayoutGroup>();
    const float padding = kit::theme::kPopupPadding;
    column.padding = {padding, padding, padding, padding + 8.0f};
    column.spacing = 24.0f;
    column.childForceExpandWidth = true;
    panel.Owner().AddComponent<engine::ContentSizeFitter>().vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    kit::Heading(panel.Owner(), heading);
    return panel.Owner();
}

// A field whose every change brings the input state up to date.
engine::InputField& InputOf(engine::Object& column, const char* label, const char* hint, bool masked,
                            AuthenticationManager& inputs, void (AuthenticationManager::*update)()) {
    engine::InputField& field = kit::TextField(column, label, hint);
    if (masked) field.contentType = engine::InputField::ContentType::Password;
    // A null update is allowed and means that typing in the field triggers nothing, as for the
    // login password and the code. Otherwise the handler drops the new text and only calls the
    // update method, so that method has to get the text for itself.
    if (update != nullptr)
        field.onValueChanged.Add(inputs, [&inputs, update](const std::string&) { (inputs.*update)(); });
    return field;
}

// Returns the row, not the column: buttons added to it stand side by side, while anything added to
// the column afterwards goes below the row.
engine::Object& Buttons(engine::Object& column) {
    kit::Space(column, 8.0f);
    engine::Object& row = kit::Row(column, kit::theme::kGap);
    kit::FixSize(row, kit::theme::kButtonHeight);
    return row;
}

}  // namespace

void BuildLoginScene(engine::Scene& scene) {
    engine::Object& root = scene.CreateRoot("Login Canvas");
    engine::MakeCanvas(root, kLoginOrder);
    TitleBanner(root);

    engine::Object& logic = scene.CreateRoot("Authentication");
    auto& holder = logic.AddComponent<core::AuthenticationDataRefrenceHolder>();
    auto& inputs = logic.AddComponent<AuthenticationManager>();
    auto& clicks = logic.AddComponent<AuthenticationClickEvents>();
    logic.AddComponent<core::UIManagerSplash>();
    // Turns a method of the click component into a button callback. The lambda is used only inside
    // this function; the buttons keep what Bind returns, which refers to the component on the
    // logic object.
    auto click = [&clicks](void (AuthenticationClickEvents::*handler)()) { return engine::Bind(clicks, handler); };

    engine::Object& login = Screen(root, "LoginScreen", AuthenticationScreen::LoginScreen, holder, "Sign In");
    holder.logInUsername =
        &InputOf(login, "Email", "you@example.com", false, inputs, &AuthenticationManager::UpdateEmailUsernameState);
    holder.logInpassword = &InputOf(login, "Password", "Your password", true, inputs, nullptr);
    engine::Object& loginButtons = Buttons(login);
    kit::PlainButton(loginButtons, "Sign Up", click(&AuthenticationClickEvents::Register));
    kit::PrimaryButton(loginButtons, "Login", click(&AuthenticationClickEvents::Login));
    // Added to the column instead of the button row, so it gets a line of its own under Sign Up
    // and Login.
    kit::PlainButton(login, "Forgot Password?", click(&AuthenticationClickEvents::ForgotPassword));
    const core::DeviceServices& device = core::DeviceServices::Get();
    // Takes effect only in a developer build with a login user configured. The test is an ordinary
    // if, so the block is compiled in release builds too and must keep building there. It has to
    // follow the two login fields, whose handles it copies from the holder.
    if (kDeveloperBuild && !device.devLoginUser.empty()) {
        auto& developer = logic.AddComponent<ui::AutoDevLogIn>();
        developer.username = device.devLoginUser;
        developer.passwordStore = device.devLoginSecrets;
        developer.usernameIF = holder.logInUsername;
        developer.passwordIF = holder.logInpassword;
    }

    engine::Object& signUp = Screen(root, "RegisterScreen", AuthenticationScreen::RegisterScreen, holder, "Sign Up");
    holder.registerEmail =
        &InputOf(signUp, "Email", "you@example.com", false, inputs, &AuthenticationManager::UpdateRegisterEmailState);
    holder.registerUsername = &InputOf(signUp, "Username", "Your name in the kingdom", false, inputs,
                                       &AuthenticationManager::UpdateRegisterUsernameState);
    // Both password fields call the same match check, so the result is brought up to date
    // whichever of the two is edited last.
    holder.registerPassword = &InputOf(signUp, "Password", "Choose a password", true, inputs,
                                       &AuthenticationManager::UpdateRegisterPasswordsMatchCheck);
    holder.registerPasswordConfirmation = &InputOf(signUp, "Confirm Password", "Once more", true, inputs,
                                                   &AuthenticationManager::UpdateRegisterPasswordsMatchCheck);
    engine::Object& signUpButtons = Buttons(signUp);
    kit::PlainButton(signUpButtons, "Back", click(&AuthenticationClickEvents::GoToLoginScreen));
    kit::PrimaryButton(signUpButtons, "Register", click(&AuthenticationClickEvents::RegisterRequest));

    // First of the three recovery screens: the mail address, then the code, then the new password.
    // Back leads to the login screen from each of them, not to the step before.
    engine::Object& recover =
        Screen(root, "SendOTPScreen", AuthenticationScreen::SendOTPScreen, holder, "Forgot Password");
    holder.passwordRecoveryEmail =
        &InputOf(recover, "Email", "you@example.com", false, inputs, &AuthenticationManager::UpdateSendOTPEmailState);
    engine::Object& recoverButtons = Buttons(recover);
    kit::PlainButton(recoverButtons, "Back", click(&AuthenticationClickEvents::GoToLoginScreen));
    kit::PrimaryButton(recoverButtons, "Send Code", click(&AuthenticationClickEvents::SendOTPRequest));

    engine::Object& code =
        Screen(root, "OTPConfirmationScreen", AuthenticationScreen::OTPConfirmationScreen, holder, "Enter Code");
    // No update method is passed, so nothing reacts while the code is typed; the screen acts when
    // Submit is pressed.
    holder.textOTP = &InputOf(code, "Code from your mail", "000000", false, inputs, nullptr);
    engine::Object& codeButtons = Buttons(code);
    kit::PlainButton(codeButtons, "Back", click(&AuthenticationClickEvents::GoToLoginScreen));
    kit::PrimaryButton(codeButtons, "Submit", click(&AuthenticationClickEvents::SubmitOTP));

    engine::Object& change =
        Screen(root, "SetNewPasswordScreen", AuthenticationScreen::SetNewPasswordScreen, holder, "New Password");
    // Paired like the sign-up passwords, but with a check of its own, so the two forms do not
    // share a result method.
    holder.newPassword = &InputOf(change, "New Password", "Choose a password", true, inputs,
                                  &AuthenticationManager::UpdateNewPasswordsMatchCheck);
    holder.newPasswordConfirmation = &InputOf(change, "Confirm Password", "Once more", true, inputs,
                                              &AuthenticationManager::UpdateNewPasswordsMatchCheck);
    engine::Object& changeButtons = Buttons(change);
    kit::PlainButton(changeButtons, "Back", click(&AuthenticationClickEvents::GoToLoginScreen));
    kit::PrimaryButton(changeButtons, "Change Password", click(&AuthenticationClickEvents::ChangePasswordRequest));

    // Must stay last. Until here no screen has been switched off, and a screen built after this
    // call would not yet be in the holder's list when the choice is made.
    holder.TurnOnSpecifiedScreen(AuthenticationScreen::LoginScreen);
}

}  // namespace app
