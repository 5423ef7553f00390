/*
 * Passes ride commands to the core and changes the tabs only when the core accepts them. The
 * ride's state is read from the shared RideState and never copied, so tabSet() also serves to make
 * the view read it again. While the end dialog is open, play, pause and resume do nothing; the
 * dialog is left through confirmEnd() or cancelEnd().
 */
#include "screens/ridecontrols.h"

#include "core/ridecontrol.h"
#include "core/sceneids.h"

namespace sw {

namespace {

// The result screen of each side's rides.
const char* resultScene(RideKind side) {
    return side == RideKind::Trainer ? scene::result_2 : scene::result;
}

}  // namespace

RideControls::RideControls(AppContext& app, const RideState& ride, RideKind side, QObject* parent)
    : QObject(parent), m_app(app), m_ride(ride), m_side(side) {}

// Signals even when the bar stays the same: going from riding to paused keeps TabBar::Ride, but
// the properties derived from _playing have changed.
void RideControls::tabSet(TabBar bar) {
    m_bar = bar;
    emit tabsChanged();
}

int RideControls::tabState() const {
    switch (m_bar) {
        case TabBar::None:
            return 0;
        case TabBar::Navigation:
            return 1;
        case TabBar::Ride:
            break;
    }
    // The view receives the enum's own numbers, so the values of Playing must stay in step with
    // the states listed for tabState.
    return static_cast<int>(m_ride._playing);
}

bool RideControls::ridePlaying(Playing playing) const {
    return m_bar == TabBar::Ride && m_ride._playing == playing;
}

void RideControls::setDialogTitle(const QString& title) {
    const QString yes = QString::fromStdString(m_app.lang.text("YES"));
    const QString no = QString::fromStdString(m_app.lang.text("NO"));
    if (title == m_dialogTitle && yes == m_yesText && no == m_noText) return;
    m_dialogTitle = title;
    m_yesText = yes;
    m_noText = no;
    emit dialogChanged();
}

void RideControls::showDialog(bool open) {
    if (open == m_dialogOpen) return;
    m_dialogOpen = open;
    emit dialogChanged();
}

void RideControls::play() {
    if (m_dialogOpen) return;
    if (m_app.core.ridePlay(m_side)) tabSet(TabBar::Ride);
}

void RideControls::pause() {
    if (m_dialogOpen) return;
    if (m_app.core.ridePause()) tabSet(TabBar::Ride);
}

void RideControls::resume() {
    if (m_dialogOpen) return;
    if (m_app.core.rideResume()) tabSet(TabBar::Ride);
}

void RideControls::stop() {
    if (m_ride._playing != Playing::Stopped) showDialog(true);
}

void RideControls::confirmEnd() {
    // A second confirmation finds the dialog closed and cannot end the ride twice.
    if (!m_dialogOpen) return;
    // The ride may have been started on the other side's screen.
    const RideKind side = m_ride.rideSide;
    // When the core refuses, only the dialog closes; tabs and scene stay as they are.
    if (!m_app.core.rideConfirmEnd(side)) {
        showDialog(false);
        return;
    }
    tabSet(TabBar::Ride);
    showDialog(false);
    m_app.rt.scenes().gotoScene(resultScene(side));
    // Only the power-meter side's rides have a GPS track.
    if (side == RideKind::PowerMeter) m_app.commands.send_to_GPS_end();
}

void RideControls::cancelEnd() {
    showDialog(false);
}

}  // namespace sw
