/*
 * Runs the drive program as a child process and talks to it over two pipes. The constructor finds
 * the program, ties the pipes to its standard input and output and starts it. Send then writes one
 * line and blocks until one line comes back. The destructor closes the pipes before it waits,
 * because the end of input is what tells the child to quit.
 */
#include "support/child_client.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace support {
namespace {

std::string DriveProgram() {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Climbs from the test's own folder, so tests at different depths find the same program: from
    // /b/tests/unit it looks under /b/tests/unit, /b/tests and then /b.
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        const std::filesystem::path program = at / "tools" / "drive" / "varnholt_drive";
        if (std::filesystem::exists(program)) return program.string();
    }
    throw std::runtime_error("the drive program is not built beside this test");
}

}  // namespace

ChildClient::ChildClient(const std::vector<std::string>& arguments) {
    ::signal(SIGPIPE, SIG_IGN);  // a child that died shows as a failed write, not as the end of the test
    std::vector<std::string> words = {DriveProgram()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers lead into the strings of `words`, which must stay unchanged until posix_spawn
    // has returned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int down[2], up[2];
    if (::pipe(down) != 0) throw std::runtime_error("no pipe for the second client");
    if (::pipe(up) != 0) {
        ::close(down[0]);
        ::close(down[1]);
        throw std::runtime_error("no pipe for the second client");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, down[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, up[1], STDOUT_FILENO);
    // A child holding the write end of its own input would never see that input end, so closing
    // toChild_ could not stop it.
    posix_spawn_file_actions_addclose(&actions, down[1]);
    posix_spawn_file_actions_addclose(&actions, up[0]);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(down[0]);
    ::close(up[1]);
    toChild_ = down[1];
    fromChild_ = up[0];
    if (failed != 0) throw std::runtime_error("the drive program could not be started");
    pid_ = pid;
}

ChildClient::~ChildClient() {
    if (toChild_ >= 0) ::close(toChild_);  // end of input: the program quits
    if (fromChild_ >= 0) ::close(fromChild_);
    if (pid_ > 0) {
        int status = 0;
        // waitpid gives 0 while the child still runs, so this waits up to 200 times 10 ms, about
        // two seconds, before the kill.
        for (int i = 0; i < 200 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) ::usleep(10'000);
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
    }
}

std::string ChildClient::Send(const std::string& line) {
    const std::string out = line + "\n";
    if (::write(toChild_, out.data(), out.size()) != static_cast<ssize_t>(out.size())) {
        throw std::runtime_error("the second client is gone");
    }
    while (true) {
        // The buffer is searched before reading, since one read may bring half a line or more than
        // one; what follows the newline stays for the next call.
        if (const auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string answer = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return answer;
        }
        char chunk[4096];
        const ssize_t got = ::read(fromChild_, chunk, sizeof chunk);
        if (got <= 0) throw std::runtime_error("the second client ended without an answer");
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace support
