// The speed of the simulated bike under the rider's power, on the road or on the trainer in
// the mode of its last command:
//
// | Where                    | Moves                       | Against                              |
// |--------------------------|-----------------------------|--------------------------------------|
// | road, or trainer in SIM  | rider, bike and wheels      | rolling, slope, air with the wind,   |
// |                          |                             | and on the trainer its brake level   |
// | trainer in resistance    | the trainer's flywheel      | its bearings and fan, the brake level|
// | trainer in ERG           | the flywheel, at the speed  | a brake that holds the target power, |
// |                          | the legs turn it in one gear| as far as that speed lets it         |
//
// The eddy-current brake's force grows with the flywheel's speed, so the level scales it and
// ERG can hold less at a low cadence. In ERG the held power follows the target with a
// first-order response of about a second. Nothing here draws chance; the rider model adds it.
#pragma once

#include <optional>

#include "host/ridersetup.h"
#include "host/trainercontrol.h"

namespace sw {

class BikePhysics {
public:
    void setSetup(const RiderSetup& setup) { m_setup = setup; }
    // The trainer's load while the bike is on it; nullopt: out on the road.
    void setTrainer(const std::optional<TrainerLoad>& load) { m_trainer = load; }

    // Puts the bike at the speed it settles at under a steady power and cadence: a ride that
    // is already under way.
    void cruise(double riderPower, double cadence);
    // Advances by dt seconds under the power the rider offers (not looked at while ERG holds
    // its own) at a cadence in rpm.
    void step(double dt, double riderPower, double cadence);

    double speedMps() const { return m_speed; }
    double speedKmh() const { return m_speed * 3.6; }
    // What the brake makes the rider push while ERG holds; nullopt in the other modes.
    std::optional<double> heldPower() const;
    // The most the brake can hold at a cadence, in ERG's gear.
    static double ergLimit(double cadence);

private:
    enum class Mode { Road, Flywheel, Erg };
    Mode mode() const;
    void substep(double dt, double riderPower, double cadence);
    double brakeForce(double speed) const;

    RiderSetup m_setup;
    std::optional<TrainerLoad> m_trainer;
    double m_speed = 0;  // m/s
    double m_held = 0;   // W, ERG
};

}  // namespace sw
