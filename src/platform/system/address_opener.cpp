/*
 * Vets an address, then starts the opener program with it and returns without waiting for the
 * result. Open calls IsOpenableAddress itself, so callers need not check first. Started means only
 * that the program was launched, not that it showed the page.
 */
#include "platform/system/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {
namespace {

constexpr std::size_t kMaxAddressBytes = 8192;

std::string LowerScheme(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(address.substr(0, colon));
    // Schemes ignore case, so "HTTPS" must match too; tolower needs an unsigned value.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    if (address.empty() || address.size() > kMaxAddressBytes) return false;
    if (std::any_of(address.begin(), address.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7F;
        })) {
        return false;
    }
    const std::string scheme = LowerScheme(address);
    // Without a colon the scheme is empty and this skips one byte, which exists since empty
    // addresses were refused above.
    const std::string_view rest = address.substr(scheme.size() + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme == "http" || scheme == "https") {
        // Asks for a host: two slashes followed by something other than a third.
        return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
    }
    return false;
}

OpenResult SystemAddressOpener::Open(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        std::fprintf(stderr, "warning: refused to open an address that is not http, https or mailto\n");
        return OpenResult::Refused;
    }
    const std::string argument(address);
    char* argv[] = {program_.data(), const_cast<char*>(argument.c_str()), nullptr};
    pid_t child = 0;
    // Returns the error number itself and leaves errno out of it, hence strerror(error) below.
    const int error = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        std::fprintf(stderr, "error: could not run %s: %s\n", program_.c_str(), std::strerror(error));
        return OpenResult::Failed;
    }
    // The opener runs on its own; a thread of its own collects it when it ends.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return OpenResult::Started;
}

}  // namespace platform
