#include "host/ridermodel.h"

#include "host/pedalstroke.h"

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

// Where each sector of the stroke, clockwise from the top, goes in the "pie" payload (0-based),
// right then left crank.
constexpr int kRightSlots[6] = {4, 0, 5, 1, 2, 3};
constexpr int kLeftSlots[6] = {6, 8, 7, 9, 10, 11};

// A sprint the flywheel at resistance 0 would end at about 51 km/h.
constexpr double kSprintPower = 600;
constexpr double kSprintCadence = 105;
constexpr double kSprintHoldKmh = 47;
constexpr double kSprintHoldSeconds = 3;
constexpr double kStoppedKmh = 0.5;
// An ERG trainer's brake evens out the stroke: less scatter in the power it holds.
constexpr double kHeldNoiseShare = 0.3;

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

void RiderModel::step(double dt, double speedKmh) {
    m_effortLeft -= dt;
    if (m_effortLeft <= 0) nextEffort();
    // Drawn on every step whatever the phase, so one phase never shifts another's chances.
    const double powerNoise = m_random.noise(6);
    const double cadenceNoise = m_random.noise(0.8);
    const double balanceNoise = m_random.noise(0.25);
    const double heartNoise = m_random.noise(0.6);

    switch (m_phase) {
        case Phase::Riding: {
            // A trainer in ERG has already given its power its response time.
            if (m_demand) {
                m_power = *m_demand;
            } else {
                m_power += (m_effortPower - m_power) * settle(dt, 2.5);
            }
            m_cadence += (m_effortCadence - m_cadence) * settle(dt, 3);
            const double scatter = m_demand ? powerNoise * kHeldNoiseShare : powerNoise;
            m_powerOut = std::max(0.0, std::round(m_power + scatter));
            m_cadenceOut = std::clamp(std::round(m_cadence + cadenceNoise), 80.0, 95.0);
            break;
        }
        case Phase::SpinUp:
            m_power += (kSprintPower - m_power) * settle(dt, 1.5);
            m_cadence += (kSprintCadence - m_cadence) * settle(dt, 2);
            m_powerOut = std::max(0.0, std::round(m_power + powerNoise));
            m_cadenceOut = std::round(m_cadence + cadenceNoise);
            if (speedKmh >= kSprintHoldKmh || m_holdSeconds > 0) m_holdSeconds += dt;
            if (m_holdSeconds >= kSprintHoldSeconds) {
                m_phase = Phase::Coast;
                m_coastSeconds = 0;
                m_stoppedSeconds = 0;
            }
            break;
        case Phase::Coast:
            m_power = 0;
            m_cadence = 0;
            m_powerOut = 0;
            m_cadenceOut = 0;
            m_coastSeconds += dt;
            if (speedKmh < kStoppedKmh) m_stoppedSeconds += dt;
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
    const auto rightStroke = pedalStroke(m_powerOut - left, m_cadenceOut, m_massKg);
    const auto leftStroke = pedalStroke(left, m_cadenceOut, m_massKg);
    for (int i = 0; i < 6; ++i) {
        const double r = m_random.noise(1);
        const double l = m_random.noise(1);
        out[kRightSlots[i]] = rightStroke[i] != 0 ? std::round(rightStroke[i] + r) : 0;
        out[kLeftSlots[i]] = leftStroke[i] != 0 ? std::round(leftStroke[i] + l) : 0;
    }
    return out;
}

void RiderModel::startSpinUp() {
    m_phase = Phase::SpinUp;
    m_holdSeconds = 0;
}

void RiderModel::endCoast() {
    if (m_phase == Phase::Coast) m_phase = Phase::Riding;
}

}  // namespace sw
