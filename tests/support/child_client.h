#pragma once
// A second client in a child process (the engine keeps one client a process): the drive program, spoken to over
// pipes, one command line out and one JSON answer line back. Stopped when the object goes.

#include <string>
#include <vector>

namespace support {

class ChildClient {
public:
    // Starts the drive program built beside the running test, with these extra arguments (--server URL ...).
    explicit ChildClient(const std::vector<std::string>& arguments);
    ~ChildClient();
    ChildClient(const ChildClient&) = delete;
    ChildClient& operator=(const ChildClient&) = delete;

    // One command; its answer line. Throws std::runtime_error when the child is gone.
    std::string Send(const std::string& line);

private:
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
};

}  // namespace support
