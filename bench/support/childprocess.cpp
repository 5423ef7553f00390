/*
 * Runs programs for measurement from outside: both classes start theirs through one spawn helper
 * and talk to it over a pipe. A ChildProcess has its stderr on that pipe, gathered in a buffer
 * that readLine cuts into lines for waitForLine and countLines, so a line taken by one call is
 * gone for the next. VirtualDisplay reads just the display number from its pipe, then keeps the
 * server running until its destructor.
 */
#include "support/childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace sw::bench {

namespace {

int millisUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamped at 0 because poll takes a negative timeout as waiting without end.
    return static_cast<int>(std::max<long long>(0, left.count()));
}

pid_t spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            int stderrTo) {
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // Inherited entries that `env` also names are left out, so that each override appears
        // once: DISPLAY=:0 goes when `env` brings DISPLAY=:99.
        if (!env.count(entry.substr(0, entry.find('=')))) envText.push_back(entry);
    }
    for (const auto& [name, value] : env) envText.push_back(name + "=" + value);
    // These pointers point into the strings of `argv` and `envText`, so both must be complete
    // before and outlive the spawn.
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : envText) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (stderrTo >= 0)
        posix_spawn_file_actions_adddup2(&actions, stderrTo, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    m_started = Clock::now();
    m_pid = spawn(argv, env, fds[1]);
    // With the parent's copy of the write end closed, read can report the end once the child's
    // side closes.
    close(fds[1]);
    m_stderr = fds[0];
}

ChildProcess::~ChildProcess() {
    // After wait() has reaped the child its pid may belong to another process, so it must not be
    // signalled.
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_stderr >= 0) close(m_stderr);
}

// Takes a buffered line first, even past the deadline; "a\nb" yields "a" and keeps "b" until its
// newline comes. False on timeout, end of stream or error.
bool ChildProcess::readLine(std::string& line, Clock::time_point deadline) {
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return true;
        }
        pollfd p{m_stderr, POLLIN, 0};
        if (m_stderr < 0 || poll(&p, 1, millisUntil(deadline)) <= 0) return false;
        char chunk[4096];
        const ssize_t n = read(m_stderr, chunk, sizeof chunk);
        if (n <= 0) return false;
        m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<Clock::time_point> ChildProcess::waitForLine(const std::string& needle,
                                                           Clock::time_point deadline) {
    std::string line;
    while (readLine(line, deadline))
        if (line.find(needle) != std::string::npos) return Clock::now();
    return std::nullopt;
}

int ChildProcess::countLines(const std::string& needle, Clock::time_point deadline) {
    int count = 0;
    std::string line;
    // The clock is checked here too, since readLine hands out buffered lines without looking at
    // the deadline.
    while (Clock::now() < deadline && readLine(line, deadline))
        if (line.find(needle) != std::string::npos) ++count;
    return count;
}

double ChildProcess::cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // Fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    // Both counts are in clock ticks: 150 + 50 at 100 ticks a second make 2.0 s.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int ChildProcess::wait() {
    int status = 0;
    if (m_pid <= 0 || waitpid(m_pid, &status, 0) != m_pid) return -1;
    m_ended = true;
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

VirtualDisplay::VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::vector<std::string> argv = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]),
                                           "-screen",       "0",          "1024x1024x24",
                                           "-nolisten",     "tcp"};
    m_pid = spawn(argv, {}, -1);  // the pipe's write end is inherited
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Read byte by byte up to the newline, with up to 5 s for each: "99\n" becomes ":99".
    char c = 0;
    while (m_pid > 0 && poll(&p, 1, 5000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) m_display = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

}  // namespace sw::bench
