/*
 * Turns the command line into one checked AppSettings, or into an error line or a help mark. The
 * arguments are parsed first because they name the settings file, but their values wait in locals
 * until that file has been read over the defaults. Only then are the given options laid on top,
 * and the merged result is checked once, so a bad file value that an option replaces does no harm.
 */
#include "app/settings/app_settings.h"

#include <toml++/toml.h>
#include <CLI/CLI.hpp>

#include <fmt/format.h>

namespace app {
namespace {

// An empty address stays empty, so "not set" can still be told apart from a real address.
std::string WithSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

// Compares the scheme only, in lower case; the host and path are not looked at.
bool IsHttpAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Reads the settings file into `settings`; returns an error line or "".
std::string ReadFile(const std::string& path, AppSettings& settings) {
    toml::table table;
    try {
        // A file that cannot be opened also throws parse_error, so a wrong path ends in the same
        // error line as bad syntax.
        table = toml::parse_file(path);
    } catch (const toml::parse_error& error) {
        return fmt::format("the settings file {} does not read: {} (line {})", path, error.description(),
                           error.source().begin.line);
    }
    // A key that is absent or does not hold a string yields no value, and the field keeps what it
    // had.
    auto text = [&](const char* key, std::string& into) {
        if (auto value = table[key].value<std::string>()) into = *value;
    };
    text("server", settings.serverUrl);
    text("static", settings.staticUrl);
    text("socket", settings.socketUrl);
    text("data", settings.dataFolder);
    text("ca_file", settings.extraCaFile);
    text("push_token", settings.pushToken);
    text("special_castle_account", settings.specialCastleAccount);
    text("support_address", settings.supportAddress);
    text("support_name", settings.supportName);
    text("website", settings.websiteUrl);
    text("dev_login_user", settings.devLoginUser);
    text("dev_login_password", settings.devLoginPassword);
    if (auto value = table["engine_io"].value<int64_t>()) settings.engineIoRevision = static_cast<int>(*value);
    if (auto value = table["log"].value<bool>()) settings.debugLog = *value;
    // An integer is accepted here as well: 30 reads as 30.0.
    if (auto value = table["request_timeout"].value<double>()) settings.requestTimeoutSeconds = *value;
    if (auto value = table["window_width"].value<int64_t>()) settings.windowWidth = static_cast<int>(*value);
    if (auto value = table["window_height"].value<int64_t>()) settings.windowHeight = static_cast<int>(*value);
    return {};
}

// Changes the addresses as well as checking them, and returns the first error found or an empty
// string.
std::string Validate(AppSettings& settings) {
    // StaticUrl() appends its path directly to this address, so the closing '/' must be there. An
    // empty server address stays empty and fails the scheme check below.
    settings.serverUrl = WithSlash(settings.serverUrl);
    if (!settings.staticUrl.empty()) settings.staticUrl = WithSlash(settings.staticUrl);
    if (!IsHttpAddress(settings.serverUrl)) {
        return fmt::format("setting 'server' must be an http:// or https:// address (got '{}')", settings.serverUrl);
    }
    if (!settings.staticUrl.empty() && !IsHttpAddress(settings.staticUrl)) {
        return fmt::format("setting 'static' must be an http:// or https:// address (got '{}')", settings.staticUrl);
    }
    // Empty is allowed, since SocketUrl() then falls back to the server's address.
    if (!settings.socketUrl.empty() && !IsHttpAddress(settings.socketUrl)) {
        return fmt::format("setting 'socket' must be an http:// or https:// address (got '{}')", settings.socketUrl);
    }
    if (settings.engineIoRevision != 3 && settings.engineIoRevision != 4) {
        return fmt::format("setting 'engine_io' must be 3 or 4 (got {})", settings.engineIoRevision);
    }
    if (settings.requestTimeoutSeconds <= 0) return "setting 'request_timeout' must be a positive number of seconds";
    if (settings.windowWidth < 200 || settings.windowHeight < 200) return "the window must be at least 200 x 200";
    return {};
}

}  // namespace

SettingsResult ParseSettings(const std::vector<std::string>& arguments) {
    AppSettings settings;
    CLI::App cli{"Varnholt, a kingdom-strategy game"};
    std::string settingsFile;
    std::string window;
    // Optionals tell an option that was not given from one that was, so an absent option leaves
    // the file's value alone.
    std::optional<std::string> server, staticUrl, socket, data, caFile, pushToken;
    std::optional<int> engineIo;
    bool log = false;
    cli.add_option("--settings", settingsFile, "a TOML file of settings (the options below override it)");
    cli.add_option("--server", server, "the game server's address");
    cli.add_option("--static", staticUrl, "the static tables' address");
    cli.add_option("--socket", socket, "the socket.io address");
    cli.add_option("--engine-io", engineIo, "the socket.io wire revision, 3 or 4");
    cli.add_option("--data", data, "the folder for all local state");
    cli.add_option("--ca-file", caFile, "a CA certificate to trust besides the system's");
    cli.add_option("--push-token", pushToken, "a device token for push notifications");
    cli.add_option("--window", window, "the window's size, e.g. 720x1280");
    cli.add_flag("--log", log, "write the developer log to stderr");

    // CLI11 takes a vector of arguments from its back, so it must be handed over in reverse order.
    // This overload expects no program name among them.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CallForHelp derives from ParseError, so it must be caught first or --help would be reported
    // as an error.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return {std::nullopt, {}, true};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, error.what()};
    }
    if (!settingsFile.empty()) {
        if (std::string error = ReadFile(settingsFile, settings); !error.empty()) return {std::nullopt, error};
    }
    if (server) settings.serverUrl = *server;
    if (staticUrl) settings.staticUrl = *staticUrl;
    if (socket) settings.socketUrl = *socket;
    if (engineIo) settings.engineIoRevision = *engineIo;
    if (data) settings.dataFolder = *data;
    if (caFile) settings.extraCaFile = *caFile;
    if (pushToken) settings.pushToken = *pushToken;
    // The flag can only switch the log on; without it, a file's log = true still holds.
    if (log) settings.debugLog = true;
    if (!window.empty()) {
        int width = 0, height = 0;
        // Both numbers must be read: "720x1280" gives 2 and passes, while "720" gives 1 and is
        // refused.
        if (std::sscanf(window.c_str(), "%dx%d", &width, &height) != 2) {
            return {std::nullopt, fmt::format("--window wants WIDTHxHEIGHT (got '{}')", window)};
        }
        settings.windowWidth = width;
        settings.windowHeight = height;
    }
    // Runs after the merge, so the size from --window and the file's values meet the same limits.
    if (std::string error = Validate(settings); !error.empty()) return {std::nullopt, error};
    return {settings, {}};
}

}  // namespace app
