// A ride of random samples and pauses from a seed, driven one event at a time as the app
// receives them: each second a power-meter sample, a trainer sample, a heart rate and a fix,
// then the one-second tick (the wall clock a second on, the ride clock, the state file); now
// and then the rider pauses or resumes. The same seed gives the same ride to the event, so a
// ride cut at any event can be ridden again to the same point.
#pragma once

#include <random>
#include <string>

#include "core/coreroot.h"
#include "core/rideclock.h"
#include "core/ridecontrol.h"
#include "core/ridestatefile.h"
#include "support/recordingeffects.h"

namespace sw::support {

class SeededRide {
public:
    SeededRide(CoreRoot& core, RecordingEffects& effects, unsigned seed, RideKind side)
        : m_core(core), m_effects(effects), m_random(seed), m_side(side) {}

    void start() {
        m_effects.local = toLocalTime(m_effects.wall);
        ridePlay(m_core.ctx, m_side);
    }

    // The ride's next event.
    void step() {
        const auto number = [&](int low, int high) {
            return std::to_string(std::uniform_int_distribution<int>(low, high)(m_random));
        };
        switch (m_event++ % 5) {
            case 0:
                m_position += 1.0;
                deliver("msg", number(0, 400) + "," + number(40, 60) + "," + number(60, 110) + "," +
                                   std::to_string(m_position));
                break;
            case 1:
                m_revolutions += 3 + m_event % 2;
                m_time = (m_time + 2048) % 65536;
                deliver("training", number(80, 300) + ",0," + std::to_string(m_revolutions) + "," +
                                        std::to_string(m_time));
                break;
            case 2:
                deliver("HR", number(90, 180));
                break;
            case 3:
                deliver("GPS", "31.2304,121.4737,0.00" + number(5, 9) + "," + number(20, 35));
                break;
            default:
                m_effects.wall += 1;
                m_effects.local = toLocalTime(m_effects.wall);
                rideTick(m_core.state, m_effects.wall);
                noteRideState(m_core.ctx);
                // About one second in 25 the rider pauses, and a paused rider resumes within
                // some seconds.
                const Playing playing = m_core.state._playing;
                if (playing == Playing::Riding &&
                    std::uniform_int_distribution<int>(0, 24)(m_random) == 0)
                    ridePause(m_core.ctx);
                else if (playing == Playing::Paused &&
                         std::uniform_int_distribution<int>(0, 4)(m_random) == 0)
                    rideResume(m_core.ctx);
        }
    }

private:
    void deliver(const char* mode, const std::string& payload) {
        NativeEvent event;
        event.mode = mode;
        event.kt = payload;
        m_core.dispatcher.handlePause(event);
    }

    CoreRoot& m_core;
    RecordingEffects& m_effects;
    std::mt19937 m_random;
    RideKind m_side;
    long m_event = 0;
    double m_position = 0;
    long m_revolutions = 0;
    long m_time = 0;
};

}  // namespace sw::support
