// Varnholt: the kingdom-strategy game's client. Starts the game against the server the settings name.
//   varnholt [--server URL] [--data DIR] [--settings FILE] [--log] ...   (--help lists every setting)
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/client/client_host.h"
#include "app/game/game_content.h"
#include "app/settings/app_settings.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    app::SettingsResult parsed = app::ParseSettings(arguments);
    if (!parsed.settings) {
        if (parsed.helpShown) return 0;
        std::fprintf(stderr, "varnholt: %s\n", parsed.error.c_str());
        return 2;
    }
    engine::SetDebugLogEnabled(parsed.settings->debugLog);

    app::ClientOptions options;
    options.settings = std::move(*parsed.settings);
    options.content = app::StartGame;
    std::unique_ptr<app::ClientHost> host;
    try {
        host = std::make_unique<app::ClientHost>(std::move(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varnholt: %s\n", error.what());
        return 1;
    }
    while (host->RunFrame()) {
    }
    return 0;
}
