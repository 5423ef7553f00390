#include "runtime/alerts.h"

#include <algorithm>
#include <utility>

namespace sw {

void AlertQueue::show(Alert alert) {
    m_queue.push_back(std::move(alert));
    notify();
}

bool AlertQueue::press(const std::string& label) {
    if (m_queue.empty()) return false;
    const auto& buttons = m_queue.front().buttons;
    const auto it = std::find(buttons.begin(), buttons.end(), label);
    if (it == buttons.end()) return false;
    return pressIndex(static_cast<int>(it - buttons.begin()) + 1);
}

bool AlertQueue::pressIndex(int index) {
    if (m_queue.empty()) return false;
    if (index < 1 || index > static_cast<int>(m_queue.front().buttons.size())) return false;
    // Taken out first: the completion may show further alerts.
    Alert closed = std::move(m_queue.front());
    m_queue.erase(m_queue.begin());
    notify();
    if (closed.completion) closed.completion(index);
    return true;
}

void AlertQueue::notify() {
    // A copy, so a handler that replaces itself keeps running safely.
    if (auto fn = m_onChange) fn();
}

}  // namespace sw
