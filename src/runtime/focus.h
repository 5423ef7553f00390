// Keyboard focus: which text field, if any, has the on-screen keyboard.
#pragma once

#include <functional>
#include <string>

namespace sw {

class Focus {
public:
    void set(const std::string& field);
    void clear() { set(std::string()); }
    const std::string& current() const { return m_field; }
    void setOnChange(std::function<void(const std::string&)> fn) { m_onChange = std::move(fn); }

private:
    std::string m_field;
    std::function<void(const std::string&)> m_onChange;
};

}  // namespace sw
