// The core's engine effects carried out by the runtime.
#pragma once

#include "core/effects.h"
#include "runtime/runtime.h"

namespace sw {

// Forwards each call of the core to a service of the runtime. It holds only a reference, so the
// Runtime must outlive it.
class RuntimeEffects final : public CoreEffects {
public:
    explicit RuntimeEffects(Runtime& rt) : m_rt(rt) {}

    void showAlert(const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons) override {
        // The empty last member stands where a caller could pass an answer handler: the button
        // pressed here is not reported back.
        m_rt.alerts().show({title, text, buttons, {}});
    }
    void gotoScene(const std::string& name) override { m_rt.scenes().gotoScene(name); }
    std::string shownScene() const override { return m_rt.scenes().current(); }
    void cancelTweens(const std::string& tag) override { m_rt.tweens().cancelTag(tag); }
    std::int64_t wallSeconds() const override { return m_rt.wallClock().seconds(); }
    LocalTime localNow() const override { return toLocalTime(m_rt.wallClock().seconds()); }

private:
    Runtime& m_rt;
};

}  // namespace sw
