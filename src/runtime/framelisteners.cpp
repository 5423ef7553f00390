/*
 * Calls registered functions in order. During a run, removal only marks an entry, and the sweep at
 * the end erases it, so indexes and references stay valid.
 */
#include "runtime/framelisteners.h"

#include <algorithm>
#include <utility>

#include "runtime/boxedentries.h"

namespace sw {

ListenerId FrameListeners::add(std::function<void()> fn) {
    const ListenerId id = m_next++;
    m_entries.push_back(std::make_unique<Entry>(Entry{id, std::move(fn)}));
    return id;
}

void FrameListeners::remove(ListenerId id) {
    for (auto& e : m_entries) {
        if (e->id == id) e->removed = true;
    }
    sweep();
}

void FrameListeners::run() {
    if (m_running) return;
    m_running = true;
    // Fixed before the loop: with three entries, one added by a listener lands at index 3 and
    // waits.
    const std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *m_entries[i];
        if (!e.removed && e.fn) e.fn();
    }
    m_running = false;
    sweep();
}

std::size_t FrameListeners::count() const {
    return countAlive(m_entries, [](const Entry& e) { return !e.removed; });
}

void FrameListeners::sweep() {
    if (!m_running) sweepDead(m_entries, [](const Entry& e) { return !e.removed; });
}

}  // namespace sw
