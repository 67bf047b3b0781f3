#pragma once
// The saved account that lets later starts log in by themselves. Its file holds the name only; the credential
// lives in the device's protected store and never reaches a file or the log.

#include <string>

#include "engine/json/json_fields.h"

namespace core {

struct AccountData {
    bool rememberMe = false;
    bool isUserName = false;
    std::string accountName;  // in lower case
    std::string password;     // the credential: kept out of the field table on purpose
};
// The file's form: the three keys without the credential.
VH_JSON_FIELDS(AccountData, rememberMe, isUserName, accountName)

struct RegisterData {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(RegisterData, success, message)

struct ForgotPasswordData {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(ForgotPasswordData, success, message)

}  // namespace core
