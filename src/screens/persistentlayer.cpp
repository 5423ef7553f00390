#include "screens/persistentlayer.h"

namespace sw {

namespace {

QVariantList toList(const std::array<bool, 3>& icons) {
    return {icons[0], icons[1], icons[2]};
}

}  // namespace

PersistentLayer::PersistentLayer(AppContext& app) : m_app(app) {
    m_app.rt.focus().setOnChange([this](const std::string&) { emit focusFieldChanged(); });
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

void PersistentLayer::sync() {
    const AppState& s = m_app.state();
    const Shown now{s.white_debug, s.batteryPic,     s.batteryPic_L,
                    s.BG_black,    s.BG_black_alpha, s.loading_pic};
    if (now == m_shown) return;
    const bool spinnerShown = now.loading_pic && !m_shown.loading_pic;
    m_shown = now;
    emit changed();
    if (spinnerShown) emit loadingRotationChanged();
}

}  // namespace sw
