/*
 * Runs the game server under node as a child process and learns its port from its first line of
 * output. Start forks, reads that line and points the control client at the port; Stop ends the
 * process and reaps it. Restart is the two in that order on the same data folder, which is removed
 * only after the server has stopped.
 */
#include "support/local_server.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace support {

std::string RepositoryRoot() {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Both files must be present, so a folder holding only one of them, such as a nested CMake
    // project, is not taken for the root.
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        if (std::filesystem::exists(at / "server" / "main.js") && std::filesystem::exists(at / "CMakeLists.txt")) {
            return at.string();
        }
    }
    throw std::runtime_error("the repository root is not above the test program");
}

LocalServer::LocalServer(const LocalServerOptions& options) : options_(options) {
    char folder[] = "/tmp/varnholt-server-XXXXXX";
    if (::mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder for the local server");
    dataFolder_ = folder;
    Start();
}

LocalServer::~LocalServer() {
    Stop();
    std::error_code ignored;
    // The overload with an error code does not throw for a file it cannot remove, which matters in
    // a destructor.
    std::filesystem::remove_all(dataFolder_, ignored);
}

std::string LocalServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void LocalServer::Restart() {
    Stop();
    Start();
}

void LocalServer::Start() {
    const std::string root = RepositoryRoot();
    std::vector<std::string> arguments = {"node",      root + "/server/main.js",
                                          "--port",    "0",
                                          "--data",    dataFolder_,
                                          "--control", "--quiet",
                                          "--seed",    std::to_string(options_.seed),
                                          "--clock",   options_.manualClock ? "manual" : "real"};
    arguments.insert(arguments.end(), options_.extraArguments.begin(), options_.extraArguments.end());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0) throw std::runtime_error("no pipe for the local server");
    // The server dies with this process: a test that crashes must not leave it holding the output pipe.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal is set only after the fork. Had the parent died before that, no signal
        // would come, and the changed parent id is what shows it.
        if (::getppid() != parent) ::_exit(127);
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        ::execvp("node", argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    if (pid < 0) {
        ::close(output[0]);
        throw std::runtime_error("node could not be started for the local server");
    }
    pid_ = pid;
    // The first line it prints is {"port":N}.
    std::string line;
    // The parent's write end is closed by now, so a server that exits without printing ends this
    // loop instead of blocking it.
    char c;
    while (::read(output[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(output[0]);
    const auto at = line.find("\"port\"");
    if (at == std::string::npos) {
        Stop();
        throw std::runtime_error("the local server did not say its port: '" + line + "'");
    }
    // In {"port":4100} the colon is at 7, and atoi reads from 8 up to the brace.
    port_ = std::atoi(line.c_str() + line.find(':', at) + 1);
    // Each start may bring another port, so this has to come before the control call below.
    control_.SetPort(port_);
    if (options_.tutorialSeen) control_.Post("/control/tutorial", R"({"shown":true})");
}

void LocalServer::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Makes a second Stop do nothing; once reaped, the old id may belong to another process and
    // must not be signalled.
    pid_ = -1;
}

}  // namespace support
