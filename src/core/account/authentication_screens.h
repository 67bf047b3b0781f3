/*
 * Numbers the login screens from 0 to 4 in two parallel enums and lists both for JSON.
 */
#pragma once
// The five screens of the login scene, by list position.

#include "engine/json/json_fields.h"

enum class AuthenticationScreen {
    LoginScreen = 0,
    RegisterScreen = 1,
    SendOTPScreen = 2,
    OTPConfirmationScreen = 3,
    SetNewPasswordScreen = 4,
};
// The list repeats the enumerators, so a new screen has to be added here as well as in the enum.
VH_JSON_ENUM(AuthenticationScreen, LoginScreen, RegisterScreen, SendOTPScreen, OTPConfirmationScreen,
             SetNewPasswordScreen)

namespace EnumData {

enum class UISplashScreens {
    LogInMenu = 0,
    RegisterMenu = 1,
    ForgotPasswordMenu1 = 2,
    ForgotPasswordMenu2 = 3,
    ForgotPasswordMenu3 = 4,
};
VH_JSON_ENUM(UISplashScreens, LogInMenu, RegisterMenu, ForgotPasswordMenu1, ForgotPasswordMenu2, ForgotPasswordMenu3)

}  // namespace EnumData
