#pragma once
// One row of the start-up queue: what the loading screen says while it runs, the operation it calls and the flag
// that ends it. The rows are the game's own table, put together with the features; a few rows are the sequence's
// own steps (the login, the gameplay scene, the socket), told apart by their kind.

#include <cstdint>
#include <functional>
#include <string_view>

namespace core {

enum class StartupStep : std::uint8_t {
    Fetch,                  // call the operation, wait for the flag
    AuthenticateUser,       // the automatic login, or the login scene when no account is saved
    AuthenticationSuccess,  // after a manual login: the login scene goes
    LoadGameplayScene,      // the bar follows the scene's load
    NoWait,                 // call the operation and go on in the same frame
    ConnectSocket,          // with the pipeline's time-out, until the server confirms the connection
};

struct StartupTask {
    std::string_view task;       // "GetRunningPeaceShield"
    std::string_view frameTask;  // "GetRunningPeaceShieldCor"
    std::string_view status;     // "Getting Running Peace Shield...."
    std::string_view timeOutMessage;
    StartupStep step = StartupStep::Fetch;
    std::function<void()> operation;
    std::function<bool()> done;
};

}  // namespace core
