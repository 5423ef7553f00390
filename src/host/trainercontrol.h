// The smart trainer's side of its control commands: the resistance level ("PWM"), the Fitness
// Machine control-point requests ("ERG_SIM") and the spin-down command bytes ("spindown"). It
// keeps the load they set and words the trainer's answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sw {

struct TrainerLoad {
    int resistance = 0;           // level 0..100
    std::optional<int> ergWatts;  // target power while ERG holds
    double gradePercent = 0;      // SIM slope
    double windMps = 0;           // SIM head wind
    // From a simulation request until a target-power or resistance request or a reset: the
    // trainer rides a simulated road, not its bare flywheel.
    bool simulation = false;
};

enum class SpindownAction { None, StartRun, EndCoast };

struct SpindownAnswer {
    SpindownAction action = SpindownAction::None;
    std::optional<std::string> reply;  // the "spindown" event's text
};

class TrainerControl {
public:
    // "PWM": the level now in force, or nullopt when the text is no number. It ends ERG and
    // simulation.
    std::optional<int> setLevel(const std::string& text);
    // "ERG_SIM": the control-point response as upper-case hex: "80", the request's opcode and a
    // result code (01 done, 02 opcode unknown, 03 bad parameter); nullopt for text that is not
    // hexadecimal.
    std::optional<std::string> controlPoint(const std::string& hex);
    // One spin-down step; a run starts on the bare flywheel, ERG and simulation off. The answer to
    // the end of a coast-down is lower-case hex: "c2", the resistance level the run ended at, then
    // the coast-down time in 0.1 s, low byte first.
    SpindownAnswer spindown(const std::string& hex, double coastSeconds);

    const TrainerLoad& load() const { return m_load; }
    void reset() { m_load = {}; }

private:
    TrainerLoad m_load;
};

}  // namespace sw
