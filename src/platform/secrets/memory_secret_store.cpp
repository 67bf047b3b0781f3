/*
 * Holds the secret in an optional string whose bytes are overwritten with explicit_bzero, which
 * the compiler may not drop, before Store, Clear or the destructor lets go of them.
 */
#include <string.h>

#include "platform/secrets/secret_store.h"

namespace platform {

MemorySecretStore::~MemorySecretStore() { Clear(); }

SecretPlace MemorySecretStore::Store(std::string_view secret) {
    Clear();
    secret_.emplace(secret);
    return SecretPlace::Memory;
}

std::optional<std::string> MemorySecretStore::Lookup() { return secret_; }

void MemorySecretStore::Clear() {
    if (secret_) explicit_bzero(secret_->data(), secret_->size());
    secret_.reset();
}

}  // namespace platform
