#pragma once
// The credential store: one secret text per data folder and use (the saved sign-in's credential, the developer's
// login password).
//
// OpenSecretStore gives the system's store, which keeps the secret in the desktop's keyring. Tests and the
// driver inject a MemorySecretStore instead, which also outlives a restart of the client.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class SecretPlace { Keyring, Memory };

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Replaces the stored secret; says where it went.
    virtual SecretPlace Store(std::string_view secret) = 0;
    virtual std::optional<std::string> Lookup() = 0;
    virtual void Clear() = 0;
};

// Keeps the secret in this process's memory only, never in a file; the bytes are wiped when replaced.
class MemorySecretStore final : public SecretStore {
public:
    ~MemorySecretStore() override;
    SecretPlace Store(std::string_view secret) override;
    std::optional<std::string> Lookup() override;
    void Clear() override;

private:
    std::optional<std::string> secret_;
};

// What a store keeps: the saved sign-in's credential, or the password a developer's login screen is filled with.
enum class SecretUse { SignIn, DeveloperLogin };

// The system's secret store for the data folder and use: the keyring where a secret service answers; where none
// does (no session bus, no service, a refused call) the secret stays in memory for the rest of the run.
std::unique_ptr<SecretStore> OpenSecretStore(const std::filesystem::path& dataFolder,
                                             SecretUse use = SecretUse::SignIn);

}  // namespace platform
