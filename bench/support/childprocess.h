// A program the benchmarks start and watch from outside: its stderr read line by line with
// the time each line came, its processor time from /proc, and a virtual X display (Xvfb)
// for the window benchmarks.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sw::bench {

using Clock = std::chrono::steady_clock;

class ChildProcess {
public:
    // Starts `argv` with `env` added to this process's environment.
    ChildProcess(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    Clock::time_point started() const { return m_started; }
    // The next stderr line containing `needle`, waiting until `deadline`; its arrival time.
    std::optional<Clock::time_point> waitForLine(const std::string& needle,
                                                 Clock::time_point deadline);
    // Lines containing `needle` that arrive until `deadline`.
    int countLines(const std::string& needle, Clock::time_point deadline);
    // User and system processor time so far, in seconds.
    double cpuSeconds() const;
    // Waits for the program's end; its exit code, or -1.
    int wait();

private:
    bool readLine(std::string& line, Clock::time_point deadline);

    pid_t m_pid = -1;
    int m_stderr = -1;
    std::string m_buffer;
    Clock::time_point m_started;
    bool m_ended = false;
};

// A virtual X display for as long as it lives; display() is empty when Xvfb cannot start.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

}  // namespace sw::bench
