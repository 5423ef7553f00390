// Per-frame listeners ("enterFrame"): run once every frame in registration order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sw {

using ListenerId = std::uint64_t;

class FrameListeners {
public:
    ListenerId add(std::function<void()> fn);
    // Safe to call from inside a listener, also for the listener itself.
    void remove(ListenerId id);
    void run();
    std::size_t count() const;

private:
    struct Entry {
        ListenerId id;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<Entry> m_entries;
    ListenerId m_next = 1;
};

}  // namespace sw
