#include "screens/ridecontrols.h"

#include "core/ridecontrol.h"

namespace sw {

RideControls::RideControls(AppContext& app, RideSetup setup, QObject* parent)
    : QObject(parent), m_app(app), m_setup(setup) {}

void RideControls::tabSet(int state) {
    if (state == m_tabState) return;
    m_tabState = state;
    emit tabsChanged();
}

void RideControls::setDialogTitle(const QString& title) {
    if (title == m_dialogTitle) return;
    m_dialogTitle = title;
    emit dialogChanged();
}

void RideControls::showDialog(bool open) {
    if (open == m_dialogOpen) return;
    m_dialogOpen = open;
    emit dialogChanged();
}

void RideControls::play() {
    if (m_dialogOpen) return;
    if (ridePlay(m_app.core, m_setup.withGps)) tabSet(3);
}

void RideControls::pause() {
    if (m_dialogOpen) return;
    if (ridePause(m_app.core)) tabSet(4);
}

void RideControls::resume() {
    if (m_dialogOpen) return;
    if (rideResume(m_app.core)) tabSet(3);
}

void RideControls::stop() {
    const int playing = m_app.state()._playing;
    if (playing == 3 || playing == 4) showDialog(true);
}

void RideControls::confirmEnd() {
    if (!m_dialogOpen) return;
    if (!rideConfirmEnd(m_app.core, m_setup.kind)) {
        showDialog(false);
        return;
    }
    tabSet(2);
    showDialog(false);
    m_app.rt.scenes().gotoScene(m_setup.resultScene);
    if (m_setup.withGps) m_app.commands().send_to_GPS_end();
}

void RideControls::cancelEnd() {
    showDialog(false);
}

}  // namespace sw
