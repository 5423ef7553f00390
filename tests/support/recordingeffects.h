// Engine effects that record what the core asks for, with a clock that stands where it is
// set. The core tests and the core benchmarks build the core over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/effects.h"
#include "core/localtime.h"

namespace sw::support {

struct ShownAlert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

class RecordingEffects : public CoreEffects {
public:
    void showAlert(const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons) override {
        alerts.push_back({title, text, buttons});
    }
    void gotoScene(const std::string& name) override { scenes.push_back(name); }
    std::string shownScene() const override { return shown; }
    void cancelTweens(const std::string& tag) override { cancelledTags.push_back(tag); }
    std::int64_t wallSeconds() const override { return wall; }
    LocalTime localNow() const override { return local; }

    std::vector<ShownAlert> alerts;
    std::vector<std::string> scenes;
    std::string shown;  // what shownScene answers; gotoScene leaves it
    std::vector<std::string> cancelledTags;
    std::int64_t wall = 0;
    LocalTime local;
};

}  // namespace sw::support
