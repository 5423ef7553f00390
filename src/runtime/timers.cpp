#include "runtime/timers.h"

#include <algorithm>
#include <utility>

#include "runtime/boxedentries.h"

namespace sw {

namespace {

// App time advances in steps of 1000/60 ms, which binary cannot hold exactly; a timer due on
// a frame must not slip to the next one by a rounding error.
constexpr double kToleranceMs = 1e-6;

}  // namespace

TimerId TimerManager::after(double delayMs, std::function<void()> fn, int repeat) {
    const TimerId id = m_next++;
    m_timers.push_back(std::make_unique<Timer>(
        Timer{id, m_now + delayMs, delayMs, std::max(repeat, 0), std::move(fn), {}, false}));
    return id;
}

TimerId TimerManager::after(double delayMs, std::function<void()> fn, int repeat,
                            const std::shared_ptr<const void>& owner) {
    const TimerId id = after(delayMs, std::move(fn), repeat);
    Timer& t = *m_timers.back();
    t.owner = owner;
    t.hasOwner = true;
    return id;
}

bool TimerManager::alive(const Timer& t) const {
    return !t.cancelled && !(t.hasOwner && t.owner.expired());
}

void TimerManager::cancel(TimerId id) {
    for (auto& t : m_timers) {
        if (t->id == id) t->cancelled = true;
    }
    sweep();
}

bool TimerManager::pending(TimerId id) const {
    return aliveEntry(m_timers, id, [&](const Timer& t) { return alive(t); });
}

std::size_t TimerManager::count() const {
    return countAlive(m_timers, [&](const Timer& t) { return alive(t); });
}

void TimerManager::step(double nowMs) {
    if (m_stepping) return;  // a callback driving time forward would reorder due timers
    m_now = nowMs;
    m_stepping = true;
    ++m_steps;
    const TimerId firstNew = m_next;

    for (;;) {
        Timer* next = nullptr;
        for (auto& p : m_timers) {
            Timer& t = *p;
            if (!alive(t)) {
                t.cancelled = true;
                continue;
            }
            if (t.id >= firstNew || t.dueMs > nowMs + kToleranceMs) continue;
            if (t.lastStep == m_steps && t.delayMs <= kToleranceMs) continue;
            if (!next || t.dueMs < next->dueMs || (t.dueMs == next->dueMs && t.id < next->id))
                next = &t;
        }
        if (!next) break;

        // Bookkeeping first, so the callback sees whether it will run again and may cancel.
        next->lastStep = m_steps;
        if (next->remaining == 1) {
            next->cancelled = true;
        } else {
            if (next->remaining > 1) --next->remaining;
            next->dueMs += next->delayMs;
        }
        if (next->fn) next->fn();
    }

    m_stepping = false;
    sweep();
}

void TimerManager::sweep() {
    if (!m_stepping) sweepDead(m_timers, [&](const Timer& t) { return alive(t); });
}

}  // namespace sw
