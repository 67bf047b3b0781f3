#pragma once
// The texts that the client shares: field names of requests, words of answers, and messages shown to the
// player, spelt as the server and the game have them (typos included). Each topic extends the namespace in a
// header of its own; what the core itself sends and shows is here.
//
// The addresses are settings, given once at start from the settings file and command line.

#include <string>
#include <string_view>
#include <vector>

namespace StringConstants {

// Settings: the game server's base address (ends in "/"), its socket address, the static tables' folder
// (ends in "vh_live/vh_stats/") and the pack pictures' folder (ends in "vh_live/vh_images/packageimages/").
inline std::string PRODUCTION_BASE_URL = "http://127.0.0.1:7350/";
inline std::string PRODUCTION_SOCKET_URL = "http://127.0.0.1:7350/";
inline std::string PRODUCTION_STAT_URL = "http://127.0.0.1:7350/vh_live/vh_stats/";
inline std::string PRODUCTION_IAP_PACK_IMAGE_URL = "http://127.0.0.1:7350/vh_live/vh_images/packageimages/";
// Setting: the account whose castle the map shows with the special castle model; empty (the default): none.
inline std::string OSRIC_VANTAMO_ID;

// Request field names.
inline constexpr std::string_view DEVICE_ID = "device_id";
inline constexpr std::string_view EMAIL_ID = "email";
inline constexpr std::string_view PASSWORD_ID = "password";
inline constexpr std::string_view TOKEN_ID = "push_token";
inline constexpr std::string_view USERNAME_ID = "username";
inline constexpr std::string_view TOKENKEY_ID = "x-access-token";
inline constexpr std::string_view TUTORIAL_INDEX = "shown_tutorial_step";
inline constexpr std::string_view TIMER_ID = "timer_id";
inline constexpr std::string_view SHOP_ID = "shop_id";
inline constexpr std::string_view SHOP_QUANT = "quantity";
inline constexpr std::string_view TYPE = "type";
inline constexpr std::string_view USER_ID = "user_id";
inline constexpr std::string_view KINGDOM_NAME = "kingdomname";
inline constexpr std::string_view ALLIANCE_ID = "alliance_id";
inline constexpr std::string_view ALLIANCE_NAME_SOCKET_ID = "alliancename";
inline constexpr std::string_view PAGE_KEY = "page";
inline constexpr std::string_view SUCCESS = "success";
inline constexpr std::string_view MESSAGE = "message";
inline constexpr std::string_view CONTENT_ID = "content-type";
inline constexpr std::string_view APPLICATIONJSON_ID = "application/json";

// Pieces of query texts.
inline constexpr std::string_view HEAD_GET = "?";
inline constexpr std::string_view GET_EQUALS = "=";
inline constexpr std::string_view GET_ADD_PARAM = "&";

// Words of answers that the client compares with.
inline constexpr std::string_view SERVER_ERROR = "Error connecting to server";
inline constexpr std::string_view FAILED_AUTHENTICATION_TOKEN = "Failed to authenticate token.";
inline constexpr std::string_view SUSPEND_USER = "Contact to admin as Your account is suspended by admin!";
inline constexpr std::string_view INVALID_CREDENTIALS = "Invalid credentials entered!";
inline constexpr std::string_view TRUE_CALLBACK = "True";
inline constexpr std::string_view FAIL_CALLBACK = "[fail]";
inline constexpr std::string_view NOT_APPLICABLE = "NA";
inline constexpr std::string_view TIMEFORMAT = "00";
inline constexpr std::string_view EMPTY_ID = "";

// Texts shown to the player.
inline constexpr std::string_view APIHIT_TIMEDOUT = "Server timed out!";
inline constexpr std::string_view NULL_RESPONCE = "Could not get any response from server!\nTRY RELOADING..";
inline constexpr std::string_view DOWNLOAD_FAILED = "Could not download data from server!\nTRY RELOADING..";
inline constexpr std::string_view FP_EMAIL_NOTVALID_MESSAGE = "Email is not valid!";
inline constexpr std::string_view LOGIN_SUCCESS_MESSAGE = "Login Successful";
inline constexpr std::string_view EMAIL_NOT_VALID_MESSAGE = "Email Is Not Valid";
inline constexpr std::string_view OTP_FALIURE_MESSAGE = "OTP Incorrect";
inline constexpr std::string_view OTP_ENTER_MESSAGE = "Please Enter OTP";
inline constexpr std::string_view PASSWORD_CHANGE_SUCCESS_MESSAGE = "Password Changed Successfully";
inline constexpr std::string_view PASSWORD_DO_NOT_MATCH_MESSAGE = "Passwords Does Not Match";
inline constexpr std::string_view REGISTER_SUCCESS_MESSAGE = "Registration Successful";
inline constexpr std::string_view REGISTER_FAIL_MESSAGE = "Registration Failed";
inline constexpr std::string_view EMAIL_EMPTY_MESSAGE = "Please Enter Your Email";
inline constexpr std::string_view USER_NAME_EMPTY_MESSAGE = "Please Enter Your Username";
inline constexpr std::string_view REGISTER_USERNAME_NOT_VALID_MESSAGE = "Username Not Valid";
inline constexpr std::string_view LOGIN_USERNAME_NOT_ENTERED_MESSAGE = "Please Enter Your Username OR Email";
inline constexpr std::string_view PASSWORD_EMPTY_MESSAGE = "Please Enter Your Password";
inline constexpr std::string_view CONFIRMATION_PASSWORD_EMPTY_MESSAGE = "Please Confirm Your Password";
inline constexpr std::string_view VERIFICATION_SENT_TO_EMAIL_MESSAGE = "Please Check Your Email For Verification Link";
inline constexpr std::string_view TIMEOUT_LOGGINGIN = "Logging in to server timed out";
inline constexpr std::string_view TIMEOUT_OTPREQUEST = "Getting all OTP from server timed out";
inline constexpr std::string_view TIMEOUT_PASSWORDCHANGE = "Sending change password request to server timed out";
inline constexpr std::string_view TIMEOUT_REGISTER = "Registration to server timed out";

// The field names of the account forms, in their order.
inline const std::vector<std::string_view> FORGOTPASS_ID = {"email", "password"};
inline const std::vector<std::string_view> LOGIN_ID_WITH_EMAIL = {"email", "password"};
inline const std::vector<std::string_view> LOGIN_ID_WITH_USERNAME = {"username", "password"};
inline const std::vector<std::string_view> SIGNUP_ID = {"device_id", "email", "username", "password"};

}  // namespace StringConstants
