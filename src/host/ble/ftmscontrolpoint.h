// Fitness Machine Control Point (0x2AD9): the requests the host writes to a trainer and the
// responses the trainer indicates. Values stay in the units the wire carries, so a request
// encodes exactly what it was given.
#pragma once

#include "host/ble/decoded.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace sw::ble {

class ByteReader;

struct RequestControl {};
struct ResetMachine {};
struct SetTargetResistance {
    std::uint8_t level = 0;  // 0.1 steps
};
struct SetTargetPower {
    std::int16_t watts = 0;
};
struct SimulationParameters {
    std::int16_t windSpeed = 0;          // 0.001 m/s
    std::int16_t grade = 0;              // 0.01 %
    std::uint8_t rollingResistance = 0;  // 0.0001
    std::uint8_t windResistance = 0;     // 0.01 kg/m
};
// The request's parameter, which the status "simulation parameters changed" repeats.
SimulationParameters readSimulationParameters(ByteReader& r);

enum class SpinDownCommand : std::uint8_t { Start = 0x01, Ignore = 0x02 };
struct SpinDownControl {
    SpinDownCommand command = SpinDownCommand::Start;
};

using FtmsRequest = std::variant<RequestControl, ResetMachine, SetTargetResistance, SetTargetPower,
                                 SimulationParameters, SpinDownControl>;

std::uint8_t ftmsOpCode(const FtmsRequest& request);
Bytes encodeFtmsRequest(const FtmsRequest& request);
// Only the requests above, each of exactly its own length.
Decoded<FtmsRequest> decodeFtmsRequest(ByteView value);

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
