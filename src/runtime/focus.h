// Keyboard focus: which text field, if any, has the on-screen keyboard, and whether a
// keyboard's Tab moves the focus through the controls (since the last touch).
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

    // On at a Tab, off at a touch: the focus is drawn only while the keyboard moves it, so a
    // touch leaves the screens looking as they do without a keyboard.
    void setKeyboard(bool on);
    bool keyboard() const { return m_keyboard; }
    void setOnKeyboardChange(std::function<void(bool)> fn) { m_onKeyboardChange = std::move(fn); }

private:
    std::string m_field;
    std::function<void(const std::string&)> m_onChange;
    bool m_keyboard = false;
    std::function<void(bool)> m_onKeyboardChange;
};

}  // namespace sw
