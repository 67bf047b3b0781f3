// The credential store: in a real keyring where there is one, in memory and in no file where there is none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/secrets/secret_store.h"
#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"

namespace {

// The files under `folder` whose bytes contain `secret`.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder, const std::string& secret) {
    std::vector<std::string> holding;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        if (platform::ReadFile(it->path()).bytes.find(secret) != std::string::npos) holding.push_back(it->path());
    }
    return holding;
}

TEST(MemorySecretStore, KeepsOneSecretUntilCleared) {
    platform::MemorySecretStore store;
    EXPECT_FALSE(store.Lookup());
    EXPECT_EQ(store.Store("first"), platform::SecretPlace::Memory);
    store.Store("second");
    EXPECT_EQ(store.Lookup(), "second");
    store.Clear();
    EXPECT_FALSE(store.Lookup());
}

TEST(SecretStoreWithoutService, KeepsTheSecretInMemoryAndInNoFile) {
    const testsupport::TemporaryFolder root;
    const auto home = root.Path() / "home";
    const auto data = root.Path() / "data";
    ASSERT_TRUE(platform::CreateFolders(home));
    ASSERT_TRUE(platform::CreateFolders(data));
    // No session bus to reach: the store must fall back instead of failing or writing the secret down.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (root.Path() / "no-bus").string()).c_str(), 1);
    unsetenv("DISPLAY");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);

    const std::string secret = "token-7f3a9c-never-on-disk";
    auto store = platform::OpenSecretStore(data);
    EXPECT_EQ(store->Store(secret), platform::SecretPlace::Memory);
    EXPECT_EQ(store->Lookup(), secret);
    EXPECT_TRUE(FilesHolding(root.Path(), secret).empty());
    store->Clear();
    EXPECT_FALSE(store->Lookup());
}

// Run by run_with_keyring.sh inside a private session with an unlocked keyring; skipped elsewhere.
class RealKeyring : public ::testing::Test {
protected:
    void SetUp() override {
        if (getenv("VH_KEYRING_TEST") == nullptr) GTEST_SKIP() << "needs a keyring: run through run_with_keyring.sh";
    }
};

TEST_F(RealKeyring, KeepsASecretPerDataFolderAcrossStores) {
    const testsupport::TemporaryFolder root;
    const auto first = root.Path() / "first";
    const auto second = root.Path() / "second";
    const std::string secret = "credential-4be1-first-folder";

    EXPECT_EQ(platform::OpenSecretStore(first)->Store(secret), platform::SecretPlace::Keyring);
    EXPECT_EQ(platform::OpenSecretStore(first / "")->Lookup(), secret);  // a fresh store, as after a restart
    EXPECT_FALSE(platform::OpenSecretStore(second)->Lookup());
    EXPECT_EQ(platform::OpenSecretStore(second)->Store("other"), platform::SecretPlace::Keyring);
    EXPECT_EQ(platform::OpenSecretStore(first)->Lookup(), secret);

    EXPECT_TRUE(FilesHolding(root.Path(), secret).empty());
    EXPECT_TRUE(FilesHolding(getenv("HOME"), secret).empty()) << "the keyring wrote the secret in the clear";

    // The developer's password beside the sign-in of the same folder: neither replaces the other.
    using platform::SecretUse;
    EXPECT_FALSE(platform::OpenSecretStore(first, SecretUse::DeveloperLogin)->Lookup());
    EXPECT_EQ(platform::OpenSecretStore(first, SecretUse::DeveloperLogin)->Store("dev"),
              platform::SecretPlace::Keyring);
    EXPECT_EQ(platform::OpenSecretStore(first)->Lookup(), secret);
    EXPECT_EQ(platform::OpenSecretStore(first, SecretUse::DeveloperLogin)->Lookup(), "dev");

    platform::OpenSecretStore(first)->Clear();
    EXPECT_FALSE(platform::OpenSecretStore(first)->Lookup());
    EXPECT_EQ(platform::OpenSecretStore(first, SecretUse::DeveloperLogin)->Lookup(), "dev");
    platform::OpenSecretStore(first, SecretUse::DeveloperLogin)->Clear();
    EXPECT_EQ(platform::OpenSecretStore(second)->Lookup(), "other");
}

}  // namespace
