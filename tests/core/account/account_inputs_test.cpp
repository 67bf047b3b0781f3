// The login scene's input checks: which message each wrong entry gets, in which order the checks come, and that
// nothing is sent until they all pass.
#include <gtest/gtest.h>

#include <string>

#include "core/account/account_requests.h"
#include "core/account/authentication_data_refrence_holder.h"
#include "core/account/authentication_manager.h"
#include "core/frame/device_services.h"
#include "core/support/pipeline_fixture.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget_factory.h"

namespace {

using core::AuthenticationManager;
using Holder = core::AuthenticationDataRefrenceHolder;

// Each scene test builds a login scene in code, types into its fields, calls a method of the
// shared AccountRequests, and reads the result from the info popup, the hub's in-flight count and
// the screen that is shown. Typed text reaches the input state through listeners on the fields, so
// a test types first and sends afterwards. Requests go to the test peer, which returns the body
// last given to Answering. ExpectRefused and ExpectSent close the popup they find, so one scene
// can run a whole table of cases.
TEST(CheckStringEmail, WantsAnAtAndALaterDot) {
    struct Case {
        const char* text;
        bool email;
    };
    const Case cases[] = {
        {"aldric@varnholt.test", true},
        {"a@.", true},  // a dot right after the '@' is enough
        {"a@b@c.d", true},
        {"al.dric@varnholt", false},  // its only dot comes before the '@'
        {"aldric@varnholt", false},
        {"aldric.varnholt", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AuthenticationManager::CheckStringEmail(c.text), c.email) << c.text;
}

class AccountInputsTest : public core_test::PipelineTest {
protected:
    // The holder and the input state are created before the fields, because binding a field stores
    // it in the holder and captures the input state. The scene then runs one frame, and a plain
    // success answer is set as the default that a test may replace.
    AccountInputsTest() {
        engine::Object& scene = loop.engine.GetWorld().ActiveScene().CreateRoot("Login");
        login = &scene;
        engine::MakeCanvas(scene);
        holder = &scene.AddComponent<Holder>();
        inputs = &scene.AddComponent<AuthenticationManager>();
        // The fields, bound to the input state as the scene binds them.
        const auto field = [&](engine::Handle<engine::InputField> Holder::* slot,
                               void (AuthenticationManager::*update)()) {
            engine::InputField& input = engine::MakeInputField(scene);
            holder->*slot = input;
            // A field bound with null runs nothing when it changes, so the request has to read its
            // text from the field itself. This is the case for the log-in password and the
            // recovery code.
            if (update != nullptr)
                input.onValueChanged.Add(*inputs, [this, update](const std::string&) { (inputs->*update)(); });
        };
        field(&Holder::logInUsername, &AuthenticationManager::UpdateEmailUsernameState);
        field(&Holder::logInpassword, nullptr);
        field(&Holder::registerEmail, &AuthenticationManager::UpdateRegisterEmailState);
        field(&Holder::registerUsername, &AuthenticationManager::UpdateRegisterUsernameState);
        // Both password fields run the same update, so the match is worked out again whichever of
        // the two changed last.
        field(&Holder::registerPassword, &AuthenticationManager::UpdateRegisterPasswordsMatchCheck);
        field(&Holder::registerPasswordConfirmation, &AuthenticationManager::UpdateRegisterPasswordsMatchCheck);
        field(&Holder::passwordRecoveryEmail, &AuthenticationManager::UpdateSendOTPEmailState);
        field(&Holder::textOTP, nullptr);
        field(&Holder::newPassword, &AuthenticationManager::UpdateNewPasswordsMatchCheck);
        field(&Holder::newPasswordConfirmation, &AuthenticationManager::UpdateNewPasswordsMatchCheck);
        // The screens are added in the order of their enum values, so the screen of kind 3 sits at
        // index 3. ScreenShown relies on this.
        for (int kind = 0; kind < 5; ++kind) {
            engine::Object& screen = scene.AddChild("Screen" + std::to_string(kind));
            screen.AddComponent<core::AuthenticationScreenType>().screenType = static_cast<AuthenticationScreen>(kind);
            holder->allAuthenticationScreens.emplace_back(screen);
        }
        loop.Frame();
        Answering(R"({"success":true,"message":""})");
    }

    // The account endpoints answer with this body.
    void Answering(const std::string& body) {
        // "to" is the last parameter, so whatever path a request appends to this base address ends
        // up in it and leaves the body alone. Every endpoint therefore gives the same answer. The
        // address is global state, which the constructor sets anew for each test.
        StringConstants::PRODUCTION_BASE_URL = engine::WithQuery(peer->Http("/answer"), {{"body", body}, {"to", ""}});
    }
    // The tests count on SetText raising onValueChanged, since that is what runs the update bound
    // to the field.
    void Type(engine::Handle<engine::InputField> Holder::* slot, const std::string& text) {
        (holder->*slot)->SetText(text);
    }
    core::AccountRequests& Account() { return core::AccountRequests::Instance(); }
    // Looks the screen up by position, so a test that adds further screens has to append them
    // after the first five.
    bool ScreenShown(AuthenticationScreen kind) {
        return holder->allAuthenticationScreens[static_cast<std::size_t>(kind)]->ActiveSelf();
    }

    // What a press did: the refusal's text and button, or that the form left.
    void ExpectRefused(const std::string& text, const std::string& button) {
        // No frame has run since the call, so a request that had been started would still be
        // counted here.
        EXPECT_EQ(loop.hub.InFlight(), 0u) << "nothing is sent";
        ASSERT_TRUE(popups->InfoShown());
        EXPECT_EQ(InfoText(), text);
        EXPECT_EQ(InfoButton(), button);
        // Closing the popup keeps this refusal from being taken for the result of the next case.
        popups->infoButton->Click();
    }
    void ExpectSent() {
        EXPECT_FALSE(popups->InfoShown()) << InfoText();
        EXPECT_EQ(loop.hub.InFlight(), 1u);
        ASSERT_TRUE(Settle());
        // The answer may or may not bring up a popup. Either is accepted here, and an open one is
        // closed for the next case.
        if (popups->InfoShown()) popups->infoButton->Click();
    }

    // Plain pointers set by the constructor; the scene owns what they point to.
    engine::Object* login = nullptr;
    Holder* holder = nullptr;
    AuthenticationManager* inputs = nullptr;
};

TEST_F(AccountInputsTest, LoginChecksTheNameThenThePasswordThenThatTheNameIsAnAddress) {
    struct Case {
        const char* name;
        const char* password;
        const char* refusal;  // null: the form leaves
    };
    const Case cases[] = {
        {"", "", "Please Enter Your Username OR Email"},
        {"", "secret", "Please Enter Your Username OR Email"},
        {"aldric@varnholt.test", "", "Please Enter Your Password"},
        {"aldric", "secret", "Email Is Not Valid"},
        {"al.dric@varnholt", "secret", "Email Is Not Valid"},
        {"ALDRIC@VARNHOLT.TEST", "secret", nullptr},  // an address in any case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        // Both fields are written for every case, empty texts included, because the scene and its
        // input state carry over from the case before.
        Type(&Holder::logInUsername, c.name);
        Type(&Holder::logInpassword, c.password);
        Account().SendLogInRequest();
        if (c.refusal != nullptr) {
            ExpectRefused(c.refusal, "RETRY");
        } else {
            ExpectSent();
        }
    }
}

TEST_F(AccountInputsTest, SignUpChecksEachFieldInTurn) {
    struct Case {
        const char* email;
        const char* name;
        const char* password;
        const char* confirmation;
        const char* refusal;
    };
    // Each row gets past the checks that stopped the rows above it and fails at the next one.
    // "Secret" against "secret" shows that passwords are compared with regard to case, while the
    // last row shows that an address may be in mixed case.
    const Case cases[] = {
        {"", "", "", "", "Please Enter Your Email"},
        {"aldric", "aldric", "secret", "secret", "Email Is Not Valid"},
        {"aldric@varnholt.test", "", "secret", "secret", "Please Enter Your Username"},
        // What passes as an address is no user name.
        {"aldric@varnholt.test", "aldric@varnholt.test", "secret", "secret", "Username Not Valid"},
        {"aldric@varnholt.test", "aldric", "", "", "Please Enter Your Password"},  // empty before mismatched
        {"aldric@varnholt.test", "aldric", "secret", "", "Please Confirm Your Password"},
        {"aldric@varnholt.test", "aldric", "secret", "Secret", "Passwords Does Not Match"},
        {"Aldric@Varnholt.test", "aldric", "secret", "secret", nullptr},
    };
    for (const Case& c : cases) {
        // No two rows share a refusal, so its text is enough to name the failing row.
        SCOPED_TRACE(c.refusal != nullptr ? c.refusal : "sent");
        Type(&Holder::registerEmail, c.email);
        Type(&Holder::registerUsername, c.name);
        // The match is first worked out against the confirmation left by the previous row, and
        // then again once the new one is typed. Going from the seventh row to the eighth, "secret"
        // first meets the old "Secret" and then "secret".
        Type(&Holder::registerPassword, c.password);
        Type(&Holder::registerPasswordConfirmation, c.confirmation);
        Account().SendRegisterRequest();
        if (c.refusal != nullptr) {
            ExpectRefused(c.refusal, "RETRY");
        } else {
            ExpectSent();
        }
    }
}

TEST_F(AccountInputsTest, ChangingThePasswordWantsTwoEqualEntries) {
    struct Case {
        const char* password;
        const char* confirmation;
        const char* refusal;
    };
    // A missing entry is reported before a mismatch: "" with "secret" asks for the password and
    // "secret" with "" asks for the confirmation, although both pairs also differ.
    const Case cases[] = {
        {"", "", "Please Enter Your Password"},
        {"", "secret", "Please Enter Your Password"},
        {"secret", "", "Please Confirm Your Password"},
        {"secret", "Secret", "Passwords Does Not Match"},
        {"secret", "secret", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.confirmation);
        Type(&Holder::newPassword, c.password);
        Type(&Holder::newPasswordConfirmation, c.confirmation);
        Account().ChangePasswordRequest();
        if (c.refusal != nullptr) {
            ExpectRefused(c.refusal, "RETRY");
        } else {
            ExpectSent();
        }
    }
}

// The address, then the server's word on it, then the code: each step stays on its screen until it passes.
TEST_F(AccountInputsTest, RecoveryMovesOnOnlyWhenTheServerKnowsTheAddress) {
    // The recovery refusals carry an "Ok" button, where log-in, sign-up and the password change
    // use "RETRY".
    holder->TurnOnSpecifiedScreen(AuthenticationScreen::SendOTPScreen);
    Account().SendOTPRequest();
    ExpectRefused("Please Enter Your Email", "Ok");
    Type(&Holder::passwordRecoveryEmail, "aldric");
    Account().SendOTPRequest();
    ExpectRefused("Email Is Not Valid", "Ok");

    Type(&Holder::passwordRecoveryEmail, "Aldric@Varnholt.Test");
    // Success is true both here and in the later answer that moves on; only the message differs.
    // The client must therefore look at the message, and the flag alone does not open the next
    // screen.
    Answering(R"({"success":true,"message":"Email is not valid!"})");
    Account().SendOTPRequest();
    ASSERT_TRUE(Settle());
    // The address was typed in mixed case and is kept in lower case.
    EXPECT_EQ(Account().OTPEmail, "aldric@varnholt.test");
    EXPECT_EQ(InfoText(), "Email is not valid!");
    EXPECT_TRUE(ScreenShown(AuthenticationScreen::SendOTPScreen)) << "an unknown address stays on its screen";
    popups->infoButton->Click();

    Answering(R"({"success":true,"message":"Code sent"})");
    // The address is not typed again: the input state still holds it from the refused attempt.
    Account().SendOTPRequest();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(InfoText(), "Code sent");
    popups->infoButton->Click();
    EXPECT_TRUE(ScreenShown(AuthenticationScreen::OTPConfirmationScreen));
    EXPECT_FALSE(ScreenShown(AuthenticationScreen::SendOTPScreen));

    Account().SubmitOTPRequest();
    ExpectRefused("Please Enter OTP", "Ok");
    EXPECT_TRUE(ScreenShown(AuthenticationScreen::OTPConfirmationScreen));
    Type(&Holder::textOTP, "482913");
    // Submitting the code only stores it and opens the next screen.
    Account().SubmitOTPRequest();
    EXPECT_EQ(loop.hub.InFlight(), 0u) << "the server checks the code with the new password";
    EXPECT_EQ(Account().otpCode, "482913");
    EXPECT_TRUE(ScreenShown(AuthenticationScreen::SetNewPasswordScreen));
}

TEST_F(AccountInputsTest, TheLoginScreensSwitchByKindOrByPosition) {
    engine::Object& untyped = login->AddChild("Untyped");
    // Appended as the sixth screen, at index 5, so the positions of the five typed ones stay
    // valid.
    holder->allAuthenticationScreens.emplace_back(untyped);
    holder->TurnOnSpecifiedScreen(AuthenticationScreen::LoginScreen);
    EXPECT_TRUE(ScreenShown(AuthenticationScreen::LoginScreen));
    EXPECT_FALSE(ScreenShown(AuthenticationScreen::RegisterScreen));
    EXPECT_TRUE(untyped.ActiveSelf()) << "a screen without its kind is left as it was";

    auto& splash = login->AddComponent<core::UIManagerSplash>();
    // This call goes by position in the list. ForgotPasswordMenu2 opens the OTP confirmation
    // screen at index 3, the value lastOpenedIndex is expected to keep below.
    splash.OpenScreenByEnum(static_cast<int>(EnumData::UISplashScreens::ForgotPasswordMenu2));
    EXPECT_FALSE(ScreenShown(AuthenticationScreen::LoginScreen));
    EXPECT_TRUE(ScreenShown(AuthenticationScreen::OTPConfirmationScreen));
    // With six screens the valid positions are 0 to 5, so -1 and 6 are the nearest values outside
    // either end.
    for (const int outside : {-1, 6}) {
        splash.OpenScreenByEnum(outside);
        EXPECT_EQ(splash.lastOpenedIndex, 3) << "a position outside the list changes nothing";
        EXPECT_TRUE(ScreenShown(AuthenticationScreen::OTPConfirmationScreen));
    }
}

// A manual login fills the signed-in state from the answer and saves the account without its credential.
TEST_F(AccountInputsTest, ALoginFillsTheSignedInStateAndSavesTheName) {
    // The token and the kingdom's name and id stand at the top level of the answer, while the
    // user's own fields are nested under "data".
    Answering(R"({"success":true,"message":"","token":"t0k3n","kingdom_name":"Varn","kingdom_id":"k7",)"
              R"("data":{"_id":"u42","username":"aldric","is_king":true,"is_shown_tutorial":false,)"
              R"("shown_tutorial_step":3,"applied_castle_skin":2,"castle_skin":[1,2]}})");
    Type(&Holder::logInUsername, "Aldric@Varnholt.Test");
    Type(&Holder::logInpassword, "s3cret-pass");
    Account().SendLogInRequest();
    ASSERT_TRUE(Settle());
    const core::DashboardManager& signedIn = Pipeline();
    EXPECT_EQ(signedIn.logInToken, "t0k3n");
    EXPECT_EQ(signedIn.kingdomName, "Varn");
    EXPECT_EQ(signedIn.kingdomID, "k7");
    EXPECT_EQ(signedIn.userName, "aldric");
    EXPECT_EQ(signedIn.logIn_id, "u42");
    EXPECT_TRUE(signedIn.isKing);
    EXPECT_FALSE(signedIn.isTutorialShown);
    EXPECT_EQ(signedIn.tutorialStep, 3);
    EXPECT_EQ(signedIn.currentCastleSkin, 2);
    EXPECT_EQ(signedIn.unlockedCastleSkins, (std::vector<int>{1, 2}));
    // The whole text is compared, so the order of the keys counts too. The saved name is the typed
    // address in lower case, not the "aldric" that the answer gives as user name.
    EXPECT_EQ(core::JSONSaver::ReadDataFromSpecificFile(EnumData::DataSavers::loginData),
              R"({"rememberMe":true,"isUserName":false,"accountName":"aldric@varnholt.test"})");
}

TEST_F(AccountInputsTest, TheAgeQuestionComesFirstAndNoQuits) {
    core::DeviceServices& device = core::DeviceServices::Get();
    const auto quitBefore = device.quit;
    int quits = 0;
    // Counts instead of quitting, so that "NO" does not end the test run. The device services are
    // shared, so the previous function is put back at the end.
    device.quit = [&] { ++quits; };
    auto& clicks = login->AddComponent<core::AuthenticationClickEvents>();
    for (const bool logIn : {true, false}) {
        logIn ? clicks.Login() : clicks.RegisterRequest();
        ASSERT_TRUE(popups->ConfirmShown());
        EXPECT_EQ(ConfirmText(), "Before you enter the game, \nPlease confirm that you are 18+ of AGE!");
        EXPECT_EQ(popups->confirmPositiveButtonText->Text(), "YES");
        EXPECT_EQ(popups->confirmNegetiveButtonText->Text(), "NO");
        EXPECT_EQ(loop.hub.InFlight(), 0u);
        popups->confirmNegetiveButton->Click();
    }
    EXPECT_EQ(quits, 2);
    // Nothing has been typed in this test, so the first log-in check is the one that refuses.
    clicks.Login();
    popups->confirmPositiveButton->Click();
    ExpectRefused("Please Enter Your Username OR Email", "RETRY");  // "YES" goes on to the checks
    device.quit = quitBefore;
}

}  // namespace
