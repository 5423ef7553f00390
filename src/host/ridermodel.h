// One simulated rider behind every simulated sensor, so power meter, trainer, heart-rate strap
// and GPS tell one consistent story: a ride of efforts and recoveries around 180 W, cadence
// 80-95 rpm, a pedal balance near 50/50, a heart rate that follows power with a lag, and a speed
// from a simple road-load model that the trainer's load (resistance, ERG target, slope, wind)
// changes. A spin-down run makes the rider sprint the flywheel up and then let it coast.
#pragma once

#include <array>
#include <optional>

#include "host/simrandom.h"

namespace sw {

class RiderModel {
public:
    enum class Phase { Riding, SpinUp, Coast };

    explicit RiderModel(SimRandom& random);

    void step(double dtSeconds);

    double power() const { return m_powerOut; }          // W, whole
    double cadence() const { return m_cadenceOut; }      // rpm, whole
    double leftBalance() const { return m_balanceOut; }  // % of the power on the left crank
    double heartRate() const { return m_heartRateOut; }  // bpm, whole
    double speedKmh() const { return m_speedKmh; }
    Phase phase() const { return m_phase; }
    double coastSeconds() const { return m_coastSeconds; }

    // Sector powers of both cranks, in the order of the "pie" payload: numbers 1-6 the right
    // crank, 7-12 the left. Displayed clockwise, the right crank's sectors stand in the order
    // 5, 1, 6, 2, 3, 4 and the left crank's 7, 9, 8, 10, 11, 12, the first from the top.
    std::array<double, 12> sectorPowers();

    // The trainer's load; all plain riding again once the trainer goes.
    void setErgTarget(std::optional<double> watts) { m_ergTarget = watts; }
    void setGrade(double percent) { m_gradePercent = percent; }
    void setWind(double metresPerSecond) { m_windMps = metresPerSecond; }
    void setResistance(double level) { m_resistance = level; }  // 0..100
    void clearLoad();

    void startSpinUp();  // the rider sprints to ~48 km/h, holds, then stops pedalling
    void endCoast();     // the trainer has taken the coast-down: back to riding

private:
    enum class Effort { Steady, Surge, Recovery };
    void nextEffort();
    double roadSpeedKmh(double watts) const;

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
    double m_speedKmh = 0;
    double m_powerOut = 0;
    double m_cadenceOut = 0;
    double m_balanceOut = 50;
    double m_heartRateOut = 88;

    double m_holdSeconds = 0;  // at sprint speed
    double m_coastSeconds = 0;
    double m_stoppedSeconds = 0;

    std::optional<double> m_ergTarget;
    double m_gradePercent = 0;
    double m_windMps = 0;
    double m_resistance = 0;
};

}  // namespace sw
