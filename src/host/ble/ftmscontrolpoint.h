// Fitness Machine Control Point (0x2AD9): the requests the host writes to a trainer and the
// responses the trainer indicates. Values stay in the units the wire carries, so a request
// encodes exactly what it was given.
#pragma once

#include "core/hostcommands.h"
#include "host/ble/decoded.h"

#include <cstdint>
#include <optional>

namespace sw::ble {

class ByteReader;

// The requests are the core's (hostcommands.h), which the app's "ERG_SIM" texts carry too.
using FtmsRequest = ControlPointRequest;

// The request's parameter, which the status "simulation parameters changed" repeats.
SimulationParameters readSimulationParameters(ByteReader& r);

enum class FtmsResult : std::uint8_t {
    Success = 0x01,
    OpCodeNotSupported = 0x02,
    InvalidParameter = 0x03,
    OperationFailed = 0x04,
    ControlNotPermitted = 0x05,
};

// The speeds a started spin-down asks the rider to pass, in km/h.
struct SpinDownTargets {
    double low = 0;
    double high = 0;
};

struct FtmsResponse {
    std::uint8_t requestOpCode = 0;
    FtmsResult result = FtmsResult::Success;
    std::optional<SpinDownTargets> spinDown;
};

Decoded<FtmsResponse> decodeFtmsResponse(ByteView value);

}  // namespace sw::ble
