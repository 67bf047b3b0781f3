#pragma once
// A fresh local game server for one test: its own port, data folder, manual clock and seeded randomness,
// with the /control/ endpoints on. Stopped (and its folder removed) when the object goes.

#include <string>
#include <vector>

#include "support/control_client.h"

namespace support {

struct LocalServerOptions {
    unsigned seed = 1;
    bool manualClock = true;
    // Every account, and every later sign-up, has seen the tutorial: journeys about other things start in a city
    // the tutorial does not cover. The tutorial's own journeys turn this off.
    bool tutorialSeen = true;
    std::vector<std::string> extraArguments;
};

class LocalServer {
public:
    explicit LocalServer(const LocalServerOptions& options = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    std::string Url() const;
    const std::string& DataFolder() const { return dataFolder_; }
    ControlClient& Control() { return control_; }

    // Stops and starts the server on the same data folder (its state file survives), on a new port.
    void Restart();

private:
    void Start();
    void Stop();

    LocalServerOptions options_;
    std::string dataFolder_;
    int pid_ = -1;
    int port_ = 0;
    ControlClient control_;
};

// The repository's root, found from the test program's own path.
std::string RepositoryRoot();

}  // namespace support
