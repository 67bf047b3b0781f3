/*
 * Forks a child that runs node on the peer script and reads the port from the child's output, so a
 * constructed object stands for a peer that has announced where it listens. That port goes into
 * the addresses handed to tests, while the process id carries the pause, resume and stop signals.
 * The object owns the child and one end of each pipe, which is why it cannot be copied: two
 * destructors would stop the same process.
 */
#pragma once
// Starts the node test peer (peer.mjs beside this file) on a free loopback port and stops it again. A test can
// pause it (SIGSTOP) to play a server that has gone silent without closing its connections.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

class PeerProcess {
public:
    explicit PeerProcess(std::vector<std::string> args = {}) {
        const std::string script = (PeersFolder() / "peer.mjs").string();
        int out[2];
        int in[2];
        if (pipe(out) != 0 || pipe(in) != 0) throw std::runtime_error("no pipe for the test peer");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(in[0], STDIN_FILENO);
            close(out[0]);
            close(out[1]);
            close(in[0]);
            close(in[1]);
            std::vector<char*> argv{const_cast<char*>("node"), const_cast<char*>(script.c_str())};
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execvp("node", argv.data());
            // Reached when exec failed. _exit skips the exit handlers and output buffers copied
            // from the test, and the closed pipe makes ReadPort throw.
            _exit(127);
        }
        // With the child's write end still open here, a peer that died would give ReadPort no end
        // of file.
        close(out[1]);
        close(in[0]);
        stdout_ = out[0];
        stdin_ = in[1];
        // Programs the test starts later do not inherit these two ends.
        fcntl(stdin_, F_SETFD, FD_CLOEXEC);
        fcntl(stdout_, F_SETFD, FD_CLOEXEC);
        port_ = ReadPort();
    }
    ~PeerProcess() {
        if (pid_ > 0) {
            // A stopped process does not act on SIGTERM until it continues, so after Pause() the
            // waitpid below would hang without this.
            kill(pid_, SIGCONT);
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        close(stdin_);
        close(stdout_);
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    int Port() const { return port_; }
    std::string Http(const std::string& path = "/") const { return Origin("http", "127.0.0.1") + path; }
    std::string Origin(const std::string& scheme, const std::string& host) const {
        return scheme + "://" + host + ":" + std::to_string(port_);
    }
    void Pause() const { kill(pid_, SIGSTOP); }
    void Resume() const { kill(pid_, SIGCONT); }

    // The folder of the peer and its node packages, found from the test binary up (or VH_PEERS_DIR).
    static std::filesystem::path PeersFolder() {
        if (const char* given = std::getenv("VH_PEERS_DIR")) return given;
        std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // For /w/build/tests/run this tries /w/build/tests, /w/build and /w, and stops short of
        // the root.
        for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
            if (std::filesystem::exists(at / "tests/support/peers/peer.mjs")) return at / "tests/support/peers";
        }
        throw std::runtime_error("the test peer's folder was not found above the test binary");
    }

private:
    int ReadPort() {
        std::string line;
        pollfd wait{stdout_, POLLIN, 0};
        while (line.find('\n') == std::string::npos) {
            // The ten seconds apply to each wait for output, not to the whole line.
            if (::poll(&wait, 1, 10'000) <= 0) throw std::runtime_error("the test peer did not start");
            char buffer[256];
            const ssize_t got = read(stdout_, buffer, sizeof buffer);
            if (got <= 0) throw std::runtime_error("the test peer stopped before it listened (npm packages?)");
            line.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t colon = line.find(':');
        // atoi stops at the line's end: "x:4100\n" gives 4100.
        return std::atoi(line.c_str() + colon + 1);
    }

    pid_t pid_ = -1;
    int stdout_ = -1;
    int stdin_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
