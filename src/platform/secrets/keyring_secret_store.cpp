// The secret store on the desktop's keyring, through the freedesktop secret service.
//
// An item is found by its use's schema and two attributes: the application and the data folder's absolute
// path, so that two data
// folders (two test clients, two accounts) keep separate secrets. The calls wait for the service; they are
// made only when signing in or out.
#include <libsecret/secret.h>

#include <cstdio>
#include <string>

#include "platform/secrets/secret_store.h"

namespace platform {
namespace {

// Part of what every item is found by: with another value here, items stored earlier would no
// longer match a lookup.
constexpr const char* kApplication = "varnholt";

// One schema for each use, so that the sign-in's secret and the developer's password never replace each other.
const SecretSchema& Schema(SecretUse use) {
    // Static, because callers hand the returned schema's address to libsecret. With no flags set,
    // the schema's name takes part in the match along with the attributes, so one folder can hold
    // an item of each use. The nullptr entry ends the attribute list.
    static const SecretSchema signIn = {"org.varnholt.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"data-folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        }};
    static const SecretSchema developer = {"org.varnholt.DeveloperLogin",
                                           SECRET_SCHEMA_NONE,
                                           {
                                               {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                               {"data-folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                               {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                           }};
    return use == SecretUse::DeveloperLogin ? developer : signIn;
}

// Takes over `error` and frees it, so a caller must not touch it afterwards. Null is allowed and
// stands for a call that failed without giving a reason.
void ReportFallback(const char* what, GError* error) {
    std::fprintf(stderr, "warning: the keyring could not %s (%s); the credential stays in memory for this run\n", what,
                 error != nullptr ? error->message : "no secret service");
    if (error != nullptr) g_error_free(error);
}

// Works on the keyring until one call fails, then on `memory_` for as long as the object lives.
// The switch goes one way, so a secret that Store had to put in memory is also looked for there by
// the next Lookup.
class KeyringSecretStore final : public SecretStore {
public:
    KeyringSecretStore(std::string folder, SecretUse use) : folder_(std::move(folder)), use_(use) {}

    SecretPlace Store(std::string_view text) override {
        if (!fallback_) {
            // libsecret reads up to a terminating zero, which a string_view doesn't promise, hence
            // the copy.
            const std::string secret(text);
            const std::string label =
                (use_ == SecretUse::DeveloperLogin ? "Varnholt developer login (" : "Varnholt sign-in (") + folder_ +
                ")";
            GError* error = nullptr;
            // The attributes follow as name and value pairs, closed by a nullptr. Lookup and Clear
            // must pass the same pairs, or they would miss the item stored here.
            const gboolean stored = secret_password_store_sync(&Schema(use_), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                               secret.c_str(), nullptr, &error, "application",
                                                               kApplication, "data-folder", folder_.c_str(), nullptr);
            if (stored && error == nullptr) {
                // Only one place may hold the secret, so a success in the keyring empties the
                // memory store.
                memory_.Clear();
                return SecretPlace::Keyring;
            }
            Fallback("store the credential", error);
        }
        return memory_.Store(text);
    }

    std::optional<std::string> Lookup() override {
        if (fallback_) return memory_.Lookup();
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(&Schema(use_), nullptr, &error, "application", kApplication,
                                                   "data-folder", folder_.c_str(), nullptr);
        // An error and a null result differ: the error gives up the keyring for this object, while
        // null alone means that no item matches and leaves the keyring in use.
        if (error != nullptr) {
            Fallback("look up the credential", error);
            return memory_.Lookup();
        }
        if (found == nullptr) return std::nullopt;
        std::string secret(found);
        // The text belongs to libsecret's allocator and must go back through its own function,
        // after the copy is made.
        secret_password_free(found);
        return secret;
    }

    void Clear() override {
        // Comes before the early return so that memory is emptied in either mode.
        memory_.Clear();
        if (fallback_) return;
        GError* error = nullptr;
        secret_password_clear_sync(&Schema(use_), nullptr, &error, "application", kApplication, "data-folder",
                                   folder_.c_str(), nullptr);
        if (error != nullptr) Fallback("clear the credential", error);
    }

private:
    void Fallback(const char* what, GError* error) {
        ReportFallback(what, error);
        fallback_ = true;
    }

    std::string folder_;
    SecretUse use_;
    MemorySecretStore memory_;
    bool fallback_ = false;
};

}  // namespace

std::unique_ptr<SecretStore> OpenSecretStore(const std::filesystem::path& dataFolder, SecretUse use) {
    std::error_code error;
    // The path is part of the item's key, so different spellings of one folder must come out
    // alike: "/srv/a/../data/" becomes "/srv/data/", and the next line drops the trailing slash.
    std::filesystem::path folder = std::filesystem::absolute(dataFolder, error).lexically_normal();
    if (folder.has_filename() == false && folder.has_parent_path()) folder = folder.parent_path();
    return std::make_unique<KeyringSecretStore>(folder.string(), use);
}

}  // namespace platform
