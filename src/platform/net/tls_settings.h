#pragma once
// How the network clients trust servers: the system's certificate folder, plus one extra authority file for
// self-hosted servers and tests. Chain and host name are always checked; there is no switch to turn that off.

#include <string>

namespace platform {

struct TlsSettings {
    // A PEM file of further trusted authorities; empty for none.
    std::string extraCaFile;
};

// The folder of hashed system certificates. Looked up per certificate, so it costs far less than loading the
// whole bundle file when the first connection is made.
inline constexpr const char* kSystemCaFolder = "/etc/ssl/certs";

}  // namespace platform
