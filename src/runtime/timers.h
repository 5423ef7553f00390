// Timers: a function run after a delay, repeated a number of times (0 = forever).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sw {

using TimerId = std::uint64_t;

class TimerManager {
public:
    TimerId after(double delayMs, std::function<void()> fn, int repeat = 1);
    // The timer stops quietly once `owner` has gone.
    TimerId after(double delayMs, std::function<void()> fn, int repeat,
                  const std::shared_ptr<const void>& owner);
    void cancel(TimerId id);
    bool pending(TimerId id) const;

    // Runs every timer due at or before `nowMs`, in due order.
    void step(double nowMs);
    void setNow(double nowMs) { m_now = nowMs; }

private:
    struct Timer {
        TimerId id;
        double dueMs;
        double delayMs;
        int remaining;  // 0 = forever
        std::function<void()> fn;
        std::weak_ptr<const void> owner;
        bool hasOwner = false;
        bool cancelled = false;
    };
    std::vector<Timer> m_timers;
    TimerId m_next = 1;
    double m_now = 0;
};

}  // namespace sw
