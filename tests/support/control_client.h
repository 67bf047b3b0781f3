#pragma once
// Blocking JSON calls to a local server's /control/ endpoints, for tests only (the game's own HTTP never blocks).

#include <string>

namespace support {

struct ControlAnswer {
    int status = 0;  // 0: no connection
    std::string body;
};

class ControlClient {
public:
    void SetPort(int port) { port_ = port; }
    ControlAnswer Get(const std::string& path) const;
    ControlAnswer Post(const std::string& path, const std::string& jsonBody) const;

private:
    ControlAnswer Call(const std::string& method, const std::string& path, const std::string& body) const;
    int port_ = 0;
};

}  // namespace support
