// What the kill tests share: how many kills a run aims at, and a child process started and
// killed with SIGKILL.
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sw::killfx {

using Clock = std::chrono::steady_clock;

// The kills a run aims at, and the time that bounds it on a slow or sanitized build; fewer
// kills than a fifth of the aim would prove little.
inline int killsAimed(int suite) {
    const char* asked = std::getenv("SPOKEWISE_KILLS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : suite;
}
inline Clock::duration timeLimit(int kills) {
    return std::chrono::milliseconds(500) * kills;
}

// A child started and waited for until it says it is ready.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        int out[2];
        if (::pipe(out) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        pollfd ready{out[0], POLLIN, 0};
        char word[8];
        m_ready = ::poll(&ready, 1, 20000) == 1 && ::read(out[0], word, sizeof word) > 0;
        ::close(out[0]);
    }
    // Never left running, whatever stopped the test.
    ~Child() { kill(); }
    bool ready() const { return m_pid > 0 && m_ready; }
    // Kills it; true when it was still writing, not stopped by a failed write.
    bool kill() {
        if (m_pid <= 0) return false;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

}  // namespace sw::killfx
