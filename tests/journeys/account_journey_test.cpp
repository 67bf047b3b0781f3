// From a cold start to the world: the tables come, a new player signs up and logs in, a saved account signs in by
// itself, a forgotten password is replaced by the code from the mail, and logging out leads back to the login.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "core/data/json_saver.h"
#include "core/requests/dashboard_manager.h"
#include "support/journey.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

class AccountJourney : public support::Journey {
protected:
    // Plays until a text that contains `text` is on screen.
    void PlayUntilShown(const std::string& text) {
        player.PlayUntil(
            [&] {
                for (const std::string& shown : player.Texts()) {
                    if (shown.find(text) != std::string::npos) return true;
                }
                return false;
            },
            "'" + text + "' to show");
    }
    // The recovery code of the last mail to `address`, as the server's outbox holds it.
    std::string CodeMailedTo(const std::string& address) {
        const support::ControlAnswer answer = server.Control().Get("/control/outbox?to=" + address);
        const std::regex pattern(R"re("code":"(\d+)")re");
        std::string last;  // the newest mail is the last one
        for (auto it = std::sregex_iterator(answer.body.begin(), answer.body.end(), pattern);
             it != std::sregex_iterator(); ++it) {
            last = (*it)[1].str();
        }
        return last;
    }
};

TEST_F(AccountJourney, ANewPlayerSignsUpLogsInAndEntersTheWorld) {
    PlayUntilShown("Sign In");
    player.Tap("Sign Up");
    player.Type("you@example.com", "Edda@Varnholt.test");
    player.Type("Your name in the kingdom", "Edda");
    player.Type("Choose a password", "longbow");
    player.Type("Once more", "longbow");
    player.Tap("Register", "YES");
    EXPECT_THAT(player.Texts(), Contains("Please Check Your Email For Verification Link"));
    player.Tap("Ok");
    EXPECT_THAT(player.Texts(), Contains("Sign In")) << "a sign-up leads back to the login, not into the game";

    player.Login("edda@varnholt.test", "longbow");
    EXPECT_TRUE(player.InWorld());
    EXPECT_THAT(player.Texts(), Contains("More"));
    EXPECT_THAT(player.Texts(), Not(Contains("Sign In")));
}

TEST_F(AccountJourney, ASavedAccountSignsInByItselfUntilThePlayerLogsOut) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world, signed in by the saved account");
    EXPECT_THAT(player.Texts(), Not(Contains("Sign In")));

    player.Tap("More", "Log Out");
    PlayUntilShown("Sign In");
    player.Restart();
    PlayUntilShown("Sign In");  // the saved account is gone
}

TEST_F(AccountJourney, AForgottenPasswordIsReplacedWithTheCodeFromTheMail) {
    PlayUntilShown("Sign In");
    player.Tap("Forgot Password?");
    player.Type("you@example.com", "ally@varnholt.test");
    player.Tap("Send Code", "Ok");
    const std::string code = CodeMailedTo("ally@varnholt.test");
    ASSERT_EQ(code.size(), 6u);

    player.Type("000000", "000000");  // a wrong code
    player.Tap("Submit");
    player.Type("Choose a password", "newshield");
    player.Type("Once more", "newshield");
    player.Tap("Change Password");
    EXPECT_THAT(player.Texts(), Not(Contains("Password Changed Successfully")));
    player.Tap("Ok");
    EXPECT_THAT(player.Texts(), Contains("New Password")) << "a refused code keeps the player on the screen";

    // The fields keep what was typed: the address, and the new password twice.
    player.Tap("Back", "Forgot Password?", "Send Code", "Ok");
    player.Type("000000", CodeMailedTo("ally@varnholt.test"));
    player.Tap("Submit", "Change Password");
    EXPECT_THAT(player.Texts(), Contains("Password Changed Successfully"));
    player.Tap("OK");
    player.Login("ally@varnholt.test", "newshield");
    EXPECT_TRUE(player.InWorld());
}

}  // namespace

namespace {

// A full sign-up and login with the developer log on: neither the password nor the login token reaches any file
// of the data folder or any line of the log.
TEST(AccountSecrets, NeitherPasswordNorTokenReachesAFileOrTheLog) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::filesystem::path folder;
    std::string token;
    const std::string password = "Qz7-longbow-Qz7";
    {
        support::LocalServer server;
        support::Player player({.serverUrl = server.Url(), .serverControl = true, .developerLog = true});
        player.PlayUntil(
            [&] {
                for (const std::string& text : player.Texts()) {
                    if (text == "Sign In") return true;
                }
                return false;
            },
            "the login screen");
        player.Tap("Sign Up");
        player.Type("you@example.com", "marta@varnholt.test");
        player.Type("Your name in the kingdom", "Marta");
        player.Type("Choose a password", password);
        player.Type("Once more", password);
        player.Tap("Register", "YES", "Ok");
        player.Login("marta@varnholt.test", password);
        token = core::DashboardManager::instance().logInToken;
        folder = player.DataFolder();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
            EXPECT_EQ(bytes.find(token), std::string::npos) << entry.path();
        }
    }
    engine::SetLogSink({});
    ASSERT_FALSE(token.empty());
    EXPECT_GT(lines.size(), 20u) << "the log was on: " << testing::PrintToString(lines);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(password), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

}  // namespace
