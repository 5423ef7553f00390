// Qt's own animations (a list's flick, its coasting and rebound) follow the runtime's frames
// instead of the machine's clock. Headless runs install one, so a script moves a list in app
// time and gives the same result on a fast and on a slow machine.
#pragma once

#include <QAnimationDriver>

namespace sw {

class FrameAnimationDriver : public QAnimationDriver {
public:
    // Installed for Qt's animations on this thread for the life of the object.
    FrameAnimationDriver() { install(); }

    // Moves Qt's animation time on to the frame clock's `appMs` and runs what is due by then.
    void advanceTo(double appMs);
    qint64 elapsed() const override { return m_nowMs - m_startMs; }

protected:
    void start() override;

private:
    qint64 m_nowMs = 0;
    qint64 m_startMs = 0;  // app time when Qt last started the driver
};

}  // namespace sw
