// Native alerts: a queue of dialogs, the first one open; pressing a button closes it and
// calls its completion with the button's index (1-based), then the next one opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sw {

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    std::function<void(int)> completion;
};

class AlertQueue {
public:
    void show(Alert alert);
    bool open() const { return !m_queue.empty(); }
    const Alert* top() const { return m_queue.empty() ? nullptr : &m_queue.front(); }
    // Presses the button with this label on the open alert; false when there is none.
    bool press(const std::string& label);
    bool pressIndex(int index);  // 1-based
    std::size_t size() const { return m_queue.size(); }
    void setOnChange(std::function<void()> fn) { m_onChange = std::move(fn); }

private:
    void notify();

    std::vector<Alert> m_queue;
    std::function<void()> m_onChange;
};

}  // namespace sw
