// Timers: a function run after a delay, repeated a number of times (0, or less, = forever).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sw {

using TimerId = std::uint64_t;

class TimerManager {
public:
    // Due `delayMs` after the current app time, then every `delayMs` from the previous due
    // time. A timer made inside a timer callback first runs on the next step.
    TimerId after(double delayMs, std::function<void()> fn, int repeat = 1);
    // The timer stops quietly once `owner` has gone.
    TimerId after(double delayMs, std::function<void()> fn, int repeat,
                  const std::shared_ptr<const void>& owner);
    void cancel(TimerId id);
    bool pending(TimerId id) const;
    std::size_t count() const;  // timers still pending

    // Runs every timer due at or before `nowMs`, in due order (ties: the older timer first).
    // A repeating timer that falls due again within the step runs again; one with a zero
    // delay runs once a step.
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
        bool cancelled = false;  // cancelled, finished or owner gone: never runs again
        std::uint64_t lastStep = 0;
    };
    bool alive(const Timer& t) const;
    void sweep();

    // Boxed so a running callback stays put while others add timers; dead timers are only
    // erased outside a step.
    std::vector<std::unique_ptr<Timer>> m_timers;
    TimerId m_next = 1;
    double m_now = 0;
    bool m_stepping = false;
    std::uint64_t m_steps = 0;
};

}  // namespace sw
