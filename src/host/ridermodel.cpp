#include "host/ridermodel.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

struct EffortSpec {
    double powerLo, powerHi;      // W
    double cadenceLo, cadenceHi;  // rpm
    double secondsLo, secondsHi;
};

// Indexed by RiderModel::Effort. Weighted by their durations these average about 180 W.
constexpr EffortSpec kEfforts[] = {
    {165, 195, 85, 90, 60, 150},  // steady
    {250, 340, 90, 95, 15, 45},   // surge
    {110, 145, 80, 84, 30, 75},   // recovery
};

// Share of a crank's mean power in each 60-degree sector, clockwise from the top: the push
// peaks at three o'clock, the up-stroke drags slightly. The six average to 1.
constexpr double kStroke[6] = {1.6, 2.8, 1.5, -0.05, -0.15, 0.3};
// Where each sector of the stroke goes in the "pie" payload (0-based), right then left crank.
constexpr int kRightSlots[6] = {4, 0, 5, 1, 2, 3};
constexpr int kLeftSlots[6] = {6, 8, 7, 9, 10, 11};

// Road load: rider and bike, rolling resistance, drag area, air density.
constexpr double kMassKg = 82;
constexpr double kGravity = 9.81;
constexpr double kRolling = 0.005;
constexpr double kDragArea = 0.38;
constexpr double kAirDensity = 1.2;
constexpr double kResistanceNewtons = 30;  // extra brake force at resistance level 100

constexpr double kSprintKmh = 48;
constexpr double kSprintHoldKmh = 47;

double settle(double dt, double tau) {
    return 1 - std::exp(-dt / tau);
}

}  // namespace

RiderModel::RiderModel(SimRandom& random) : m_random(random) {
    m_effort = Effort::Recovery;  // so the ride opens with a steady stretch
    nextEffort();
    m_power = m_effortPower;
    m_cadence = m_effortCadence;
    m_powerOut = std::round(m_power);
    m_cadenceOut = std::round(m_cadence);
    m_speedKmh = roadSpeedKmh(m_power);
}

void RiderModel::nextEffort() {
    switch (m_effort) {
        case Effort::Steady:
            m_effort = m_random.chance(0.5) ? Effort::Surge : Effort::Steady;
            break;
        case Effort::Surge:
            m_effort = Effort::Recovery;
            break;
        case Effort::Recovery:
            m_effort = Effort::Steady;
            break;
    }
    const EffortSpec& spec = kEfforts[static_cast<int>(m_effort)];
    m_effortPower = m_random.uniform(spec.powerLo, spec.powerHi);
    m_effortCadence = m_random.uniform(spec.cadenceLo, spec.cadenceHi);
    m_effortLeft = m_random.uniform(spec.secondsLo, spec.secondsHi);
}

double RiderModel::roadSpeedKmh(double watts) const {
    const double force = kMassKg * kGravity * (kRolling + m_gradePercent / 100) +
                         kResistanceNewtons * m_resistance / 100;
    auto needed = [&](double v) {
        const double air = v + m_windMps;
        return v * force + 0.5 * kAirDensity * kDragArea * air * std::abs(air) * v;
    };
    // Bisection: the power needed grows with speed over the range that matters.
    double lo = 0, hi = 25;
    if (needed(hi) < watts) return hi * 3.6;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (needed(mid) < watts ? lo : hi) = mid;
    }
    return lo * 3.6;
}

void RiderModel::step(double dt) {
    m_effortLeft -= dt;
    if (m_effortLeft <= 0) nextEffort();
    // Drawn on every step whatever the phase, so one phase never shifts another's chances.
    const double powerNoise = m_random.noise(6);
    const double cadenceNoise = m_random.noise(0.8);
    const double balanceNoise = m_random.noise(0.25);
    const double heartNoise = m_random.noise(0.6);

    switch (m_phase) {
        case Phase::Riding: {
            const double target = m_ergTarget && *m_ergTarget > 0 ? *m_ergTarget : m_effortPower;
            m_power += (target - m_power) * settle(dt, 2.5);
            m_cadence += (m_effortCadence - m_cadence) * settle(dt, 3);
            m_speedKmh += (roadSpeedKmh(m_power) - m_speedKmh) * settle(dt, 4);
            m_powerOut = std::max(0.0, std::round(m_power + powerNoise));
            m_cadenceOut = std::clamp(std::round(m_cadence + cadenceNoise), 80.0, 95.0);
            break;
        }
        case Phase::SpinUp:
            m_power += (380 - m_power) * settle(dt, 1.5);
            m_cadence += (102 - m_cadence) * settle(dt, 2);
            m_speedKmh = std::min(kSprintKmh, m_speedKmh + 2.5 * dt);
            m_powerOut = std::max(0.0, std::round(m_power + powerNoise));
            m_cadenceOut = std::round(m_cadence + cadenceNoise);
            if (m_speedKmh >= kSprintHoldKmh) m_holdSeconds += dt;
            if (m_holdSeconds >= 3) {
                m_phase = Phase::Coast;
                m_coastSeconds = 0;
                m_stoppedSeconds = 0;
            }
            break;
        case Phase::Coast:
            // The flywheel's losses: bearings, air growing with speed, and the brake.
            m_power = 0;
            m_cadence = 0;
            m_speedKmh = std::max(
                0.0,
                m_speedKmh - (1.2 + 0.0015 * m_speedKmh * m_speedKmh + 0.05 * m_resistance) * dt);
            m_powerOut = 0;
            m_cadenceOut = 0;
            m_coastSeconds += dt;
            if (m_speedKmh == 0) m_stoppedSeconds += dt;
            if (m_stoppedSeconds >= 5) m_phase = Phase::Riding;  // nobody took the run
            break;
    }

    m_balance = std::clamp(m_balance + (50 - m_balance) * 0.05 + balanceNoise, 48.0, 52.0);
    m_balanceOut = std::round(m_balance);
    m_heartRate += (80 + 0.33 * m_power - m_heartRate) * settle(dt, 25);
    m_heartRateOut = std::round(m_heartRate + heartNoise);
}

std::array<double, 12> RiderModel::sectorPowers() {
    std::array<double, 12> out{};
    const double left = m_powerOut * m_balanceOut / 100;
    const double right = m_powerOut - left;
    for (int i = 0; i < 6; ++i) {
        const double r = m_random.noise(2);
        const double l = m_random.noise(2);
        out[kRightSlots[i]] = right > 0 ? std::round(right * kStroke[i] + r) : 0;
        out[kLeftSlots[i]] = left > 0 ? std::round(left * kStroke[i] + l) : 0;
    }
    return out;
}

void RiderModel::clearLoad() {
    m_ergTarget.reset();
    m_gradePercent = 0;
    m_windMps = 0;
    m_resistance = 0;
}

void RiderModel::startSpinUp() {
    m_phase = Phase::SpinUp;
    m_holdSeconds = 0;
}

void RiderModel::endCoast() {
    if (m_phase == Phase::Coast) m_phase = Phase::Riding;
}

}  // namespace sw
