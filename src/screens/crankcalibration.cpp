#include "screens/crankcalibration.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/numbers.h"

namespace sw {

namespace {

// How a reply is recognised and whether it ends the wait; the first matching row counts.
struct ReplyRow {
    std::string_view text;
    bool prefix;    // `text` starts the reply, else it is the whole reply
    bool endsWait;  // cancels the time-outs, takes the overlay down and fills the bar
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

void hideOverlay(AppState& s) {
    s.BG_black = false;
    s.loading_pic = false;
}

}  // namespace

void CrankCalibration::create() {
    setTexts({"_CALIBRATION", "_OFFSET"});
    AppState& s = state();
    s.inCalibration = 1;
    std::weak_ptr<const void> alive = lifetime();
    s.calibration_back = [this, alive](const std::string& text) {
        if (alive.lock()) reply(text);
    };
    m_listener = rt().frames().add([this] { enterFrame(); });
}

void CrankCalibration::didHide() {
    rt().frames().remove(m_listener);
    AppState& s = state();
    s.inCalibration = 0;
    s.calibration_back = {};
}

void CrankCalibration::offset() {
    setMessage("Waiting...");
    commands().send_to_crank();
    AppState& s = state();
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
        if (alive.lock()) setMessage("Device does not respond.");
    };
    rt().tweens().start(std::move(timeout));
}

void CrankCalibration::reply(const std::string& text) {
    setMessage(qs(text));
    const ReplyRow* row = matchReply(text);
    if (!row) return;
    if (row->endsWait) {
        rt().tweens().cancelTag(kTimeoutTag);
        hideOverlay(state());
        m_fill = 1;
        emit progressChanged();
    }
    rt().alerts().show({"Message", "Success!", {"OK"}, {}});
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
    rt().scenes().gotoScene("info");
}

}  // namespace sw
