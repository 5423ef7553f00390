#include "screens/crankcalibration.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/numbers.h"
#include "core/sceneids.h"

namespace sw {

namespace {

// How a reply is recognised and whether it fills the bar; the first matching row counts.
// Every matched reply ends the wait: a success must not be followed by "does not respond".
struct ReplyRow {
    std::string_view text;
    bool prefix;  // `text` starts the reply, else it is the whole reply
    bool fills;   // an offset taken: the bar is filled
};
constexpr std::array<ReplyRow, 5> kReplies{{
    {"02640000", false, false},
    {"00AA", true, true},
    {"00aa", true, true},
    {"aa", true, true},
    {"WTF", false, false},
}};

const ReplyRow* matchReply(std::string_view reply) {
    for (const ReplyRow& row : kReplies) {
        if (row.prefix ? reply.starts_with(row.text) : reply == row.text) return &row;
    }
    return nullptr;
}

void hideOverlay(DisplayObjects& s) {
    s.BG_black = false;
    s.loading_pic = false;
}

}  // namespace

void CrankCalibration::create() {
    setTexts({"_CALIBRATION", "_OFFSET", "_CLOSE", "RESULT", "MESSAGE", "OK", "WAITING",
              "NO_RESPONSE", "SUCCESS"});
    CallbackSlots& s = m_parts.callbacks;
    s.inCalibration = kPresent;
    std::weak_ptr<const void> alive = lifetime();
    s.calibration_back = [this, alive](const std::string& text) {
        if (alive.lock()) reply(text);
    };
    m_listener = rt().frames().add([this] { enterFrame(); });
}

void CrankCalibration::didHide() {
    rt().frames().remove(m_listener);
    CallbackSlots& s = m_parts.callbacks;
    s.inCalibration = kAbsent;
    s.calibration_back = {};
}

void CrankCalibration::offset() {
    setMessage(texts().value("WAITING").toString());
    commands().send_to_crank();
    DisplayObjects& s = m_parts.display;
    s.BG_black = true;
    s.BG_black_alpha = 0.5;
    s.loading_pic = true;
    // Not owned by the screen: the time-out still takes the overlay down after Close.
    TweenSpec timeout;
    timeout.from = 0;
    timeout.to = 1;
    timeout.durationMs = kTimeoutMs;
    timeout.tag = kTimeoutTag;
    timeout.onComplete = [this, &s, alive = std::weak_ptr<const void>(lifetime())] {
        hideOverlay(s);
        if (alive.lock()) setMessage(texts().value("NO_RESPONSE").toString());
    };
    rt().tweens().start(std::move(timeout));
}

void CrankCalibration::reply(const std::string& text) {
    setMessage(qs(text));
    const ReplyRow* row = matchReply(text);
    if (!row) return;
    endWait();
    if (row->fills) {
        m_fill = 1;
        emit progressChanged();
    }
    rt().alerts().show({shownText("MESSAGE"), shownText("SUCCESS"), {shownText("OK")}, {}});
}

void CrankCalibration::endWait() {
    rt().tweens().cancelTag(kTimeoutTag);
    hideOverlay(m_parts.display);
}

void CrankCalibration::enterFrame() {
    const QString percent = qs(formatNumber(floorTo(m_fill, 0.01) * 100)) + "%";
    if (percent == m_percent) return;
    m_percent = percent;
    emit progressChanged();
}

void CrankCalibration::setMessage(const QString& text) {
    m_message = text;
    emit messageChanged();
}

void CrankCalibration::close() {
    // Nobody is left to see the answer: the overlay must not hang over the device screen.
    endWait();
    rt().scenes().gotoScene(scene::info);
}

}  // namespace sw
