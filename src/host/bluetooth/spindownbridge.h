// The spin-down screen's command texts carried out by a trainer's standard spin-down. The
// screen runs two coast-downs ("AB0101C20064" and "AB0401C20064" start them, "A800" and "A81E"
// set the level each runs at, "B2" says the rider stopped below 10 km/h) and waits for an
// answer beginning "c2" and the level of the run ("c200" after the first, "c21e" after the
// second). Each start becomes a Fitness Machine spin-down request; the answer to "B2" goes out
// once the trainer has reported the spin-down's success. A refusal or a reported failure
// answers with the trainer's own bytes, which the screen shows as its failure text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/ble/ftmscontrolpoint.h"
#include "host/ble/ftmsstatus.h"

namespace sw::ble {

struct SpindownStep {
    std::optional<FtmsRequest> request;  // to write to the control point
    std::optional<std::string> reply;    // the "spindown" event's text
};

class SpindownBridge {
public:
    // One command text; `supported` when the trainer offers spin-down control.
    SpindownStep command(const std::string& hex, bool supported);
    // The trainer's answer to a spin-down request.
    SpindownStep response(const FtmsResponse& response);
    // A spin-down status the trainer reported.
    SpindownStep status(SpinDownState state);

private:
    SpindownStep outcome();

    enum class Outcome { Pending, Success, Failure };
    Outcome m_outcome = Outcome::Pending;
    std::string m_failure;
    bool m_coastEnded = false;
    std::uint8_t m_level = 0;
};

// What a trainer answers to an op code it does not support, as the failure text.
std::string unsupportedSpindownReply();

}  // namespace sw::ble
