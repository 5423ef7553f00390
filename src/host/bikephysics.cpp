#include "host/bikephysics.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

constexpr double kGravity = 9.81;
constexpr double kAirDensity = 1.2;  // kg/m^3
constexpr double kDragArea = 0.38;   // m^2, on the hoods
constexpr double kRolling = 0.005;
constexpr double kBikeKg = 9;
constexpr double kWheelsKg = 1.5;  // the wheels' inertia as mass at the tyre

constexpr double kFlywheelKg = 25;      // the trainer's flywheel and roller as mass at the tyre
constexpr double kFlywheelDrag = 4;     // N: bearings and belt
constexpr double kFlywheelFan = 0.184;  // N/(m/s)^2: cooling fan and air

// Brake force at level 100 per m/s of flywheel speed (eddy current, below saturation).
constexpr double kBrakePerMps = 15;

// ERG: metres the tyre travels per crank turn in the rider's gear (39x15 on a road wheel),
// how fast the flywheel follows the legs and the brake the target.
constexpr double kErgDevelopment = 5.56;
constexpr double kErgSpeedTau = 1.5;  // s
constexpr double kErgPowerTau = 1.0;  // s

// Below this speed the rider's force is that of this speed: the start from standstill.
constexpr double kCrawlMps = 1;
constexpr double kMaxStep = 0.05;  // s

double settle(double dt, double tau) {
    return 1 - std::exp(-dt / tau);
}

double ergSpeed(double cadence) {
    return std::max(0.0, cadence) / 60 * kErgDevelopment;
}

}  // namespace

BikePhysics::Mode BikePhysics::mode() const {
    if (!m_trainer) return Mode::Road;
    if (m_trainer->ergWatts) return Mode::Erg;
    return m_trainer->simulation ? Mode::Road : Mode::Flywheel;
}

std::optional<double> BikePhysics::heldPower() const {
    if (mode() != Mode::Erg) return std::nullopt;
    return m_held;
}

double BikePhysics::ergLimit(double cadence) {
    const double v = ergSpeed(cadence);
    return kBrakePerMps * v * v;
}

double BikePhysics::brakeForce(double speed) const {
    const double level = m_trainer ? std::clamp(m_trainer->resistance, 0, 100) : 0;
    return level / 100 * kBrakePerMps * speed;
}

void BikePhysics::cruise(double riderPower, double cadence) {
    // Two minutes is many times the slowest time constant, the road's.
    for (int i = 0; i < 120; ++i) step(1, riderPower, cadence);
}

void BikePhysics::step(double dt, double riderPower, double cadence) {
    const int parts = std::max(1, static_cast<int>(std::ceil(dt / kMaxStep)));
    for (int i = 0; i < parts; ++i) substep(dt / parts, riderPower, cadence);
}

void BikePhysics::substep(double dt, double riderPower, double cadence) {
    const Mode m = mode();
    if (m == Mode::Erg) {
        const double target = std::min<double>(*m_trainer->ergWatts, ergLimit(cadence));
        m_held += (target - m_held) * settle(dt, kErgPowerTau);
        m_speed += (ergSpeed(cadence) - m_speed) * settle(dt, kErgSpeedTau);
        return;
    }
    // Outside ERG the brake takes up from the power in force, as the rider does.
    m_held = std::max(0.0, riderPower);

    const double v = m_speed;
    double mass = kFlywheelKg;
    double resistance = kFlywheelDrag + kFlywheelFan * v * v;
    if (m == Mode::Road) {
        const double grade = m_trainer ? m_trainer->gradePercent / 100 : 0;
        const double wind = m_trainer ? m_trainer->windMps : 0;
        const double slope = std::atan(grade);
        mass = m_setup.massKg + kBikeKg + kWheelsKg;
        const double air = v + wind;
        resistance = mass * kGravity * (kRolling * std::cos(slope) + std::sin(slope)) +
                     0.5 * kAirDensity * kDragArea * air * std::abs(air);
    }
    resistance += brakeForce(v);
    const double push = std::max(0.0, riderPower) / std::max(v, kCrawlMps);
    // Rolling resistance and the bearings hold a bike at rest; they never push it back.
    const double accel = (push - resistance) / mass;
    m_speed = std::max(0.0, v + accel * dt);
}

}  // namespace sw
