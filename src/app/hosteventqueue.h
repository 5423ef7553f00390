// Events from a host wait here and are delivered between frames, in arrival order. Events
// that handlers cause wait for the next delivery rather than being handled re-entrantly.
// Two vectors trade places, so a delivery keeps their storage and allocates nothing.
#pragma once

#include <utility>
#include <vector>

#include "core/nativehost.h"

namespace sw {

class HostEventQueue {
public:
    void push(NativeEvent event) { m_waiting.push_back(std::move(event)); }

    template <typename Handle>
    void deliver(Handle&& handle) {
        if (m_waiting.empty()) return;
        m_delivering.swap(m_waiting);
        for (const NativeEvent& event : m_delivering) handle(event);
        m_delivering.clear();
    }

private:
    std::vector<NativeEvent> m_waiting;
    std::vector<NativeEvent> m_delivering;
};

}  // namespace sw
