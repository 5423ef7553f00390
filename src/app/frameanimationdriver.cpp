#include "app/frameanimationdriver.h"

#include <QCoreApplication>
#include <cmath>

namespace sw {

void FrameAnimationDriver::advanceTo(double appMs) {
    // Qt starts an animation (a flick, then its rebound) on its next event-loop turn through a
    // queued call; headless frames do not turn the loop, so the queued starts go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // Whole milliseconds of the frame clock's own time, so the steps (17, 17, 16, ...) add up
    // to app time exactly rather than drifting as a sum of rounded frames would.
    m_nowMs = std::llround(appMs);
    if (isRunning()) advance();
}

void FrameAnimationDriver::start() {
    m_startMs = m_nowMs;
    QAnimationDriver::start();
}

}  // namespace sw
