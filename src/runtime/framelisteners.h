// Per-frame listeners ("enterFrame"): run once every frame in registration order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sw {

using ListenerId = std::uint64_t;

class FrameListeners {
public:
    ListenerId add(std::function<void()> fn);
    // Safe to call from inside a listener, also for the listener itself.
    void remove(ListenerId id);
    // A listener added during a run first runs on the next one.
    void run();
    std::size_t count() const;

private:
    struct Entry {
        ListenerId id;
        std::function<void()> fn;
        bool removed = false;
    };
    void sweep();

    // Boxed so a running listener stays put while others are added; removed entries are
    // only erased outside a run.
    std::vector<std::unique_ptr<Entry>> m_entries;
    ListenerId m_next = 1;
    bool m_running = false;
};

}  // namespace sw
