// The child of the kill test of running rides: starts as the app does over DIR, then rides the
// seeded ride of SEED on SIDE ("powerMeter" or "trainer") with its pauses, event after event,
// until it is killed. Says "ready" on stdout once started.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "core/settings.h"
#include "support/seededride.h"
#include "tools/childcore.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: ride_kill_loop DIR SEED SIDE FIRST-SECOND\n";
        return 2;
    }
    sw::tools::ChildCore core(argv[1]);
    core.effects.wall = std::atoll(argv[4]);
    core.effects.local = sw::toLocalTime(core.effects.wall);
    sw::loadSettings(core.ctx, "en_US", sw::returnTime(core.effects.local));
    const auto side =
        std::string(argv[3]) == "trainer" ? sw::RideKind::Trainer : sw::RideKind::PowerMeter;
    sw::support::SeededRide ride(core, core.effects, static_cast<unsigned>(std::atol(argv[2])),
                                 side);
    std::cout << "ready" << std::endl;
    ride.start();
    // A ride-second takes some tens of microseconds, so that the kills fall over the first
    // half hour or so of the ride.
    for (long event = 1;; ++event) {
        ride.step();
        if (event % 5 == 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}
