#include "screens/spindown.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/hostcommands.h"
#include "core/numbers.h"
#include "core/sceneids.h"

namespace sw {

// What a transition does: the title it shows (none: unchanged), the commands it sends in
// order, and the status it leads to.
struct SpindownStep {
    const char* title;
    std::array<const SpindownCommand*, 2> commands;
    int to;
};

namespace {

constexpr int kUnchanged = -1;
constexpr int kDone = 6;
constexpr double kSpeedUp = 45;  // km/h, to be passed: 45 itself is not above
constexpr double kCoasted = 10;  // km/h, to fall under: 10 itself is not below

using Step = SpindownStep;

// The two runs, each measured at C2 0064, the first on the bare flywheel, the second at 0x1E.
constexpr SpindownCommand kFirstRun{SpindownStart{{0x01, 0x01, 0xC2, 0x00, 0x64}}};
constexpr SpindownCommand kSecondRun{SpindownStart{{0x04, 0x01, 0xC2, 0x00, 0x64}}};
constexpr SpindownCommand kBareFlywheel{SpindownLevel{0x00}};
constexpr SpindownCommand kSecondLevel{SpindownLevel{0x1E}};
constexpr SpindownCommand kCoastedDown{SpindownCoasted{}};

constexpr Step kStart{"_PLEASE_SPEED_UP", {&kFirstRun, &kBareFlywheel}, 1};

enum class Speed { Above, Below };
struct SpeedRule {
    int from;
    Speed when;
    Step step;
};
// Checked in this order on every frame.
constexpr std::array<SpeedRule, 4> kSpeedRules{{
    {1, Speed::Above, {"_PLEASE_STOP", {}, 2}},
    {2, Speed::Below, {nullptr, {&kCoastedDown}, 3}},
    {4, Speed::Above, {"_PLEASE_STOP", {&kSecondLevel}, 5}},
    {5, Speed::Below, {nullptr, {&kCoastedDown}, kDone}},
}};

// The first four characters of an answer, compared exactly; the first rule that fits acts.
struct AnswerRule {
    std::string_view code;
    bool onlyWhenDone;
    Step step;
};
constexpr std::array<AnswerRule, 3> kAnswerRules{{
    {"c21e", true, {"_SUCCESSFULLY", {}, kUnchanged}},
    {"c200", true, {"_SUCCESSFULLY", {}, kUnchanged}},
    {"c200", false, {"_PLEASE_SPEED_UP", {&kSecondRun}, 4}},
}};

bool fits(Speed when, double speed) {
    return when == Speed::Above ? speed > kSpeedUp : speed < kCoasted;
}

}  // namespace

Spindown::~Spindown() {
    rt().frames().remove(m_listener);
}

void Spindown::create() {
    setTexts({"_SPINDOWN", "_SPIN_INFO_1", "_SPIN_INFO_2", "_TARGET_SPEED", "_CURRENT_SPEED",
              "_DONE", "START_PROCESS", "MESSAGE", "STOP_SPINDOWN", "OK", "CANCEL"});
    CallbackSlots& s = m_parts.callbacks;
    s.inSpindown = kPresent;
    std::weak_ptr<const void> alive = lifetime();
    s.spindown_back = [this, alive](const std::string& reply) {
        if (alive.lock()) answer(reply);
    };
    setTitle(text("_SPINDOWN"));
    m_listener = rt().frames().add([this] { enterFrame(); });
    enterFrame();
}

void Spindown::didHide() {
    rt().frames().remove(m_listener);
    m_listener = 0;
    CallbackSlots& s = m_parts.callbacks;
    s.inSpindown = kAbsent;
    s.spindown_back = {};
}

QString Spindown::header() const {
    return "Brennaloft " + texts().value("_SPINDOWN").toString();
}

QString Spindown::targetSpeedLine() const {
    return texts().value("_TARGET_SPEED").toString() + " : 45.0 kph";
}

void Spindown::setTitle(const QString& title) {
    m_statusTitle = title;
    emit statusChanged();
}

void Spindown::take(const SpindownStep& step) {
    if (step.title) m_statusTitle = text(step.title);
    for (const SpindownCommand* command : step.commands)
        if (command) commands().send_to_spindown(*command);
    if (step.to != kUnchanged) m_status = step.to;
    emit statusChanged();
}

void Spindown::start() {
    if (m_status != 0) return;
    take(kStart);
    // The run begins on the bare flywheel: the trainer screen's load is gone.
    m_parts.load.trainerLoadLost = true;
}

void Spindown::enterFrame() {
    // Always km/h, whatever unit the rider chose: the thresholds are in km/h.
    const double speed = m_parts.live.liveSpeed;
    const QString line =
        texts().value("_CURRENT_SPEED").toString() + " : " + qs(formatNumber(speed)) + " kph";
    if (line != m_speedLine) {
        m_speedLine = line;
        emit speedChanged();
    }
    for (const SpeedRule& rule : kSpeedRules)
        if (m_status == rule.from && fits(rule.when, speed)) take(rule.step);
}

void Spindown::answer(const std::string& reply) {
    // A late answer to a run that was stopped would start a second one nobody asked for.
    if (m_status == 0) return;
    const std::string_view code = std::string_view(reply).substr(0, 4);
    for (const AnswerRule& rule : kAnswerRules) {
        if (code != rule.code || (rule.onlyWhenDone && m_status != kDone)) continue;
        take(rule.step);
        return;
    }
    setTitle("Fail(" + qs(reply) + ")");
}

void Spindown::leave() {
    if (m_status == 0 || m_status == kDone) {
        rt().scenes().gotoScene(scene::info);
        return;
    }
    if (m_asking) return;
    m_asking = true;
    std::weak_ptr<const void> alive = lifetime();
    rt().alerts().show({shownText("MESSAGE"),
                        shownText("STOP_SPINDOWN"),
                        {shownText("OK"), shownText("CANCEL")},
                        [this, alive](int button) {
                            if (!alive.lock()) return;
                            m_asking = false;
                            if (button == 1) stop();
                        }});
}

void Spindown::stop() {
    m_status = 0;
    setTitle(text("_SPINDOWN"));
    rt().scenes().gotoScene(scene::info);
}

}  // namespace sw
