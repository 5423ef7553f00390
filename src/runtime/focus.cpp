#include "runtime/focus.h"

namespace sw {

void Focus::set(const std::string& field) {
    if (field == m_field) return;
    m_field = field;
    // Copies: the handler may move focus again or replace itself.
    const std::string now = m_field;
    if (auto fn = m_onChange) fn(now);
}

void Focus::setKeyboard(bool on) {
    if (on == m_keyboard) return;
    m_keyboard = on;
    if (auto fn = m_onKeyboardChange) fn(on);
}

}  // namespace sw
