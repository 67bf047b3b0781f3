#pragma once
// The addresses and other values the game takes from a settings file and the command line.
//
// Defaults suit the local server that ./play starts. A bad setting stops the start with one clear line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppSettings {
    std::string serverUrl = "http://127.0.0.1:7350/";  // REST API base, ends with '/'
    std::string staticUrl;                             // static tables; empty: <server>vh_live/vh_stats/
    std::string socketUrl;                             // socket.io; empty: the server's address
    int engineIoRevision = 4;                          // socket.io wire revision: 4, or 3 for older servers
    std::string dataFolder;                            // empty: the platform's data folder
    std::string extraCaFile;                           // a CA to trust besides the system's (self-hosted servers)
    bool debugLog = false;                             // the developer log; faults reach stderr either way
    int windowWidth = 720;
    int windowHeight = 1280;
    std::string pushToken;             // a device token for push; empty: no push on a desktop
    std::string specialCastleAccount;  // the account id whose castle has the special model; empty: none
    std::string supportAddress = "support@varnholt.test";
    std::string supportName = "Varnholt Support Team";
    std::string websiteUrl = "https://varnholt.test/";
    double requestTimeoutSeconds = 60.0;
    // A developer's own account, typed into the login screen for them; only from a local settings file. A
    // password found there is moved into the system's secret store at start, where the login screen takes it.
    std::string devLoginUser;
    std::string devLoginPassword;

    std::string StaticUrl() const { return staticUrl.empty() ? serverUrl + "vh_live/vh_stats/" : staticUrl; }
    std::string SocketUrl() const { return socketUrl.empty() ? serverUrl : socketUrl; }
};

struct SettingsResult {
    std::optional<AppSettings> settings;
    std::string error;       // one line, for the player, when settings is empty
    bool helpShown = false;  // --help was asked for: exit quietly
};

// Reads `--settings FILE` (TOML) first, then the other options over it.
SettingsResult ParseSettings(const std::vector<std::string>& arguments);

}  // namespace app
