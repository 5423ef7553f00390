#include "host/bluetooth/trainerstream.h"

namespace sw::ble {

namespace {

// A sample this much early still counts for its second, so that notifications at a jittery
// 1, 2 or 4 Hz keep to one a second.
constexpr double kEarlySeconds = 0.25;

}  // namespace

bool TrainerStream::due(double now) {
    if (m_dueAt && now <= *m_dueAt - kEarlySeconds) return false;
    // On the same one-second grid while samples keep coming, on a new one after a gap.
    m_dueAt = m_dueAt && now < *m_dueAt + 1 ? *m_dueAt + 1 : now + 1;
    return true;
}

WheelSample TrainerStream::wheel(double speedKmh, double circumferenceMm, double now) {
    const double elapsed = m_lastAt ? now - *m_lastAt : 0;
    m_lastAt = now;
    return m_wheel.next(speedKmh, circumferenceMm, elapsed);
}

}  // namespace sw::ble
