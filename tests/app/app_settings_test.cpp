/*
 * Checks how command-line words and a settings file become the addresses and values the client
 * runs with. Every case goes through ParseSettings, whose result holds either settings or an error
 * text, so a test looks at the settings before reading a value from them. The first test covers
 * the defaults and which source wins, the second the wording of refusals.
 */
#include "app/settings/app_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

TEST(AppSettings, DefaultsServeTheLocalServerAndTheCommandLineWinsOverTheFile) {
    auto defaults = app::ParseSettings({});
    ASSERT_TRUE(defaults.settings);
    EXPECT_EQ(defaults.settings->StaticUrl(), "http://127.0.0.1:7350/vh_live/vh_stats/");

    auto file = std::filesystem::temp_directory_path() / "varnholt_settings_test.toml";
    std::ofstream(file) << "server = \"https://play.example\"\nengine_io = 3\nspecial_castle_account = \"u77\"\n";
    // The server is named twice and the command line's address wins; the other two values stand
    // only in the file and must come through.
    auto parsed = app::ParseSettings({"--settings", file.string(), "--server", "http://127.0.0.1:9000"});
    std::filesystem::remove(file);
    ASSERT_TRUE(parsed.settings) << parsed.error;
    // The address was given without its final slash and is kept with one, so paths can be appended
    // directly.
    EXPECT_EQ(parsed.settings->serverUrl, "http://127.0.0.1:9000/");
    EXPECT_EQ(parsed.settings->engineIoRevision, 3);
    EXPECT_EQ(parsed.settings->specialCastleAccount, "u77");
    EXPECT_EQ(defaults.settings->specialCastleAccount, "");  // no castle is special unless a deployment says so
    EXPECT_EQ(parsed.settings->SocketUrl(), "http://127.0.0.1:9000/");
}

TEST(AppSettings, ABadSettingGivesOneClearLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string expected;
    };
    for (const Case& each : std::vector<Case>{
             {{"--server", "ftp://x"}, "setting 'server' must be an http:// or https:// address"},
             {{"--engine-io", "5"}, "setting 'engine_io' must be 3 or 4 (got 5)"},
             {{"--window", "big"}, "--window wants WIDTHxHEIGHT"},
             {{"--settings", "/nonexistent/varnholt.toml"}, "the settings file /nonexistent/varnholt.toml"},
         }) {
        auto parsed = app::ParseSettings(each.arguments);
        EXPECT_FALSE(parsed.settings);
        // Each expected text is a fragment, so the message may say more around it.
        EXPECT_NE(parsed.error.find(each.expected), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

}  // namespace
