// What the core asks of the app engine: alerts, scene changes and the scene shown, tween
// cancels and the wall clock. The app implements it over the runtime; tests implement it
// with a recorder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/localtime.h"

namespace sw {

class CoreEffects {
public:
    virtual ~CoreEffects() = default;
    // A native alert with one or more buttons; the core never waits for the answer.
    virtual void showAlert(const std::string& title, const std::string& text,
                           const std::vector<std::string>& buttons) = 0;
    virtual void gotoScene(const std::string& name) = 0;
    // The scene shown now ("" before the first): `nowPage` cannot tell every scene apart.
    virtual std::string shownScene() const = 0;
    virtual void cancelTweens(const std::string& tag) = 0;
    // Whole seconds since the epoch, and the local date-time now.
    virtual std::int64_t wallSeconds() const = 0;
    virtual LocalTime localNow() const = 0;
};

}  // namespace sw
