// What the app is handed of the smart trainer over all its links. The app takes the wheel
// counters of a "training" sample as going on from the previous one, whichever link or kind of
// counters it came from, and each sample for one second of riding. So one stream per host makes
// the counters up from the speed, goes on with them across a reconnect or a switch from the
// fitness machine's speed to the trainer's own wheel data, and lets one sample a second through.
#pragma once

#include <optional>

#include "host/ble/wheelsynthesis.h"

namespace sw::ble {

class TrainerStream {
public:
    // Whether a sample at `now` (s) goes to the app: one a second on average while they come
    // more often, every one while they come less often.
    bool due(double now);
    // The counters that give the app `speedKmh` for a sample at `now`.
    WheelSample wheel(double speedKmh, double circumferenceMm, double now);

private:
    WheelSynthesis m_wheel;
    std::optional<double> m_lastAt;
    std::optional<double> m_dueAt;
};

}  // namespace sw::ble
