// The device's small services: its id, its data folder, its push service.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"
#include "platform/system/data_folder.h"
#include "platform/system/device_id.h"
#include "platform/system/push_service.h"

namespace {

// Runs the id, folder and push services against throwaway folders and a pretend environment, so
// nothing depends on the machine's own settings. The id tests call the same function twice on one
// folder, since the second call has to find what the first one stored. The folder test changes one
// environment map step by step, and its later checks rely on the entries set before them.
TEST(DeviceId, IsMadeOnceAndKeptPerDataFolder) {
    const testsupport::TemporaryFolder first;
    const testsupport::TemporaryFolder second;
    const std::string id = platform::LoadOrCreateDeviceId(first.Path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(platform::LoadOrCreateDeviceId(first.Path()), id);
    EXPECT_NE(platform::LoadOrCreateDeviceId(second.Path()), id);
}

TEST(DeviceId, ADamagedFileGetsANewId) {
    const testsupport::TemporaryFolder folder;
    // The stored text is neither 32 characters long nor hexadecimal. It has to be replaced on disk
    // too, as the second load must return the same new id.
    ASSERT_TRUE(platform::WriteFileAtomically(folder.Path() / "device_id", "../../not-an-id"));
    const std::string id = platform::LoadOrCreateDeviceId(folder.Path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(platform::LoadOrCreateDeviceId(folder.Path()), id);
}

TEST(DataFolder, TheSettingThenXdgDataHomeThenHome) {
    std::map<std::string, std::string> environment;
    // Answers like getenv, with null for a name that is not set. The map is captured by reference,
    // so each assignment below is seen by the next lookup.
    const auto lookup = [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    environment["HOME"] = "/home/player";
    EXPECT_EQ(platform::ResolveDataFolder(std::nullopt, lookup).folder, "/home/player/.local/share/varnholt");
    environment["XDG_DATA_HOME"] = "relative/share";  // invalid: ignored
    EXPECT_EQ(platform::ResolveDataFolder(std::nullopt, lookup).folder, "/home/player/.local/share/varnholt");
    environment["XDG_DATA_HOME"] = "/data/share/";
    EXPECT_EQ(platform::ResolveDataFolder(std::nullopt, lookup).folder, "/data/share/varnholt");
    // A folder given by the setting is used as it stands: no "varnholt" is added, and only the
    // trailing slash goes.
    EXPECT_EQ(platform::ResolveDataFolder("/srv/client-2/", lookup).folder, "/srv/client-2");
    // A relative setting is taken from the current directory and tidied, so "run/../client"
    // becomes "client" below it.
    EXPECT_EQ(platform::ResolveDataFolder("run/../client", lookup).folder, std::filesystem::current_path() / "client");
    const platform::DataFolder empty = platform::ResolveDataFolder("", lookup);
    EXPECT_TRUE(empty.folder.empty());
    EXPECT_FALSE(empty.error.empty());
}

TEST(PushService, ADesktopHasNoneUnlessASettingGivesAToken) {
    EXPECT_FALSE(platform::DesktopPushService().Available());
    EXPECT_FALSE(platform::DesktopPushService("").DeviceToken());
    const platform::DesktopPushService given("desk-token-1");
    EXPECT_TRUE(given.Available());
    EXPECT_EQ(given.DeviceToken(), "desk-token-1");
}

}  // namespace
