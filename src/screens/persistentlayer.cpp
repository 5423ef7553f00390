#include "screens/persistentlayer.h"

#include <cmath>

namespace sw {

namespace {

// The paused ride clock: bright for half of this, faint for the other half.
constexpr double kBlinkPeriodMs = 1600;
constexpr double kPausedBright = 0.6;
constexpr double kPausedFaint = 0.2;

// A notice stands for this long, its fade included.
constexpr double kNoticeMs = 3000;
constexpr double kNoticeFadeMs = 500;
constexpr const char* kNoticeTag = "shareNoticeTag";

QVariantList toList(const std::array<bool, 3>& icons) {
    return {icons[0], icons[1], icons[2]};
}

}  // namespace

PersistentLayer::PersistentLayer(AppContext& app, Parts parts) : m_app(app), m_parts(parts) {
    m_app.rt.focus().setOnChange([this](const std::string&) { emit focusFieldChanged(); });
    m_app.rt.focus().setOnKeyboardChange([this](bool) { emit keyboardFocusChanged(); });
}

QVariantList PersistentLayer::batteryPic() const {
    return toList(m_shown.batteryPic);
}
QVariantList PersistentLayer::batteryPicL() const {
    return toList(m_shown.batteryPic_L);
}

void PersistentLayer::setFocusField(const QString& field) {
    m_app.rt.focus().set(field.toStdString());
}

void PersistentLayer::startSpinner() {
    turn();
}

void PersistentLayer::turn() {
    // One turn a second from 0 degrees, restarted at its end: it keeps turning while
    // hidden, so it is already in motion when shown.
    TweenSpec spec;
    spec.from = 0;
    spec.to = 360;
    spec.durationMs = 1000;
    spec.tag = "timeTag";
    spec.apply = [this](double angle) {
        m_rotation = angle;
        // Hidden, it turns without being drawn; shown, it stands where the turn has got to.
        if (m_shown.loading_pic) emit loadingRotationChanged();
    };
    spec.onComplete = [this] { turn(); };
    m_app.rt.tweens().start(std::move(spec));
}

void PersistentLayer::showShareNotice() {
    const DisplayObjects& s = m_parts.display;
    m_noticeCount = s.shareNoticeCount;
    m_notice = QString::fromStdString(s.shareNotice);
    m_noticeOpacity = 1;
    emit shareNoticeChanged();
    // A new notice starts its 3 s afresh.
    m_app.rt.timers().cancel(m_noticeTimer);
    m_app.rt.tweens().cancelTag(kNoticeTag);
    m_noticeTimer = m_app.rt.timers().after(kNoticeMs - kNoticeFadeMs, [this] {
        TweenSpec fade;
        fade.from = 1;
        fade.to = 0;
        fade.durationMs = kNoticeFadeMs;
        fade.easing = Easing::OutCubic;
        fade.tag = kNoticeTag;
        fade.apply = [this](double opacity) {
            m_noticeOpacity = opacity;
            emit shareNoticeChanged();
        };
        m_app.rt.tweens().start(std::move(fade));
    });
}

double PersistentLayer::pausedOpacity() const {
    return m_blinkBright ? kPausedBright : kPausedFaint;
}

void PersistentLayer::sync() {
    // The blink follows the frame clock, so it changes only twice a period.
    const bool bright = std::fmod(m_app.rt.nowMs(), kBlinkPeriodMs) < kBlinkPeriodMs / 2;
    if (bright != m_blinkBright) {
        m_blinkBright = bright;
        emit pausedOpacityChanged();
    }
    const DisplayObjects& s = m_parts.display;
    if (s.shareNoticeCount != m_noticeCount) showShareNotice();
    const Shown now{s.white_debug, s.batteryPic,     s.batteryPic_L,
                    s.BG_black,    s.BG_black_alpha, s.loading_pic};
    if (now == m_shown) return;
    const bool spinnerShown = now.loading_pic && !m_shown.loading_pic;
    m_shown = now;
    emit changed();
    if (spinnerShown) emit loadingRotationChanged();
}

}  // namespace sw
