// One simulated rider behind every simulated sensor, so power meter, trainer, heart-rate strap
// and GPS tell one consistent story: a ride of efforts and recoveries around 180 W, cadence
// 80-95 rpm, a pedal balance near 50/50, a pedal stroke by crank sector, and a heart rate that
// follows power with a lag. The bike's speed is BikePhysics's; a trainer in ERG sets the power
// instead of the rider. A spin-down run makes the rider sprint the flywheel past 47 km/h and
// then stop pedalling while it coasts.
#pragma once

#include <array>
#include <optional>

#include "host/simrandom.h"

namespace sw {

class RiderModel {
public:
    enum class Phase { Riding, SpinUp, Coast };

    explicit RiderModel(SimRandom& random);

    // `speedKmh`: the bike's speed now, which a spin-up rider watches.
    void step(double dtSeconds, double speedKmh);

    double power() const { return m_powerOut; }          // W, whole
    double cadence() const { return m_cadenceOut; }      // rpm, whole
    double leftBalance() const { return m_balanceOut; }  // % of the power on the left crank
    double heartRate() const { return m_heartRateOut; }  // bpm, whole
    Phase phase() const { return m_phase; }
    double coastSeconds() const { return m_coastSeconds; }

    // Sector powers of both cranks, in the order of the "pie" payload: numbers 1-6 the right
    // crank, 7-12 the left. Displayed clockwise, the right crank's sectors stand in the order
    // 5, 1, 6, 2, 3, 4 and the left crank's 7, 9, 8, 10, 11, 12, the first from the top.
    std::array<double, 12> sectorPowers();

    // The power a trainer in ERG holds the rider to; nullopt: the rider's own effort.
    void setDemand(std::optional<double> watts) { m_demand = watts; }
    void setMass(double kg) { m_massKg = kg; }  // shapes the stroke's up-stroke

    void startSpinUp();  // the rider sprints past 47 km/h, goes on 3 s, then stops pedalling
    void endCoast();     // the trainer has taken the coast-down: back to riding

private:
    enum class Effort { Steady, Surge, Recovery };
    void nextEffort();

    SimRandom& m_random;
    Phase m_phase = Phase::Riding;
    Effort m_effort = Effort::Steady;
    double m_effortLeft = 0;  // s
    double m_effortPower = 180;
    double m_effortCadence = 87;

    double m_power = 0;  // smoothed, before noise
    double m_cadence = 85;
    double m_balance = 50;
    double m_heartRate = 88;
    double m_powerOut = 0;
    double m_cadenceOut = 0;
    double m_balanceOut = 50;
    double m_heartRateOut = 88;

    double m_holdSeconds = 0;  // since the sprint passed its speed
    double m_coastSeconds = 0;
    double m_stoppedSeconds = 0;

    std::optional<double> m_demand;
    double m_massKg = 60;
};

}  // namespace sw
