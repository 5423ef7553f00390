/*
 * Decodes a trainer's control point responses, and reads simulation parameters for a caller that
 * already holds a reader. The reader moves on with each read, so the statements follow the order
 * of the bytes.
 */
#include "host/ble/ftmscontrolpoint.h"

#include "host/ble/littleendian.h"

#include <cstddef>
#include <string>

namespace sw::ble {
namespace {

constexpr std::uint8_t responseCode = 0x80;
constexpr std::uint8_t spinDownOpCode = 0x13;

}  // namespace

SimulationParameters readSimulationParameters(ByteReader& r) {
    SimulationParameters p;
    // Two signed 16-bit values, then two single bytes, kept as raw integers without scaling.
    p.windSpeed = r.s16("wind speed");
    p.grade = r.s16("grade");
    p.rollingResistance = r.u8("rolling resistance");
    p.windResistance = r.u8("wind resistance");
    return p;
}

Decoded<FtmsResponse> decodeFtmsResponse(ByteView value) {
    ByteReader r(value);
    const std::uint8_t code = r.u8("response code");
    if (r.ok() && code != responseCode) return DecodeError{"not a response"};
    FtmsResponse response;
    response.requestOpCode = r.u8("request op code");
    const std::uint8_t result = r.u8("result code");
    if (r.ok() && (result < 0x01 || result > 0x05)) return DecodeError{"unknown result code"};
    response.result = static_cast<FtmsResult>(result);
    // Only a started spin-down has a parameter: the two target speeds in 0.01 km/h.
    if (r.ok() && response.requestOpCode == spinDownOpCode &&
        response.result == FtmsResult::Success && r.remaining() > 0) {
        // Reached only when bytes remain, so a success without speeds is accepted and leaves
        // spinDown empty. A raw 1500 gives 15 km/h.
        const double low = r.u16("spin-down target speeds") / 100.0;
        response.spinDown = SpinDownTargets{low, r.u16("spin-down target speeds") / 100.0};
    }
    return r.result(response);
}

}  // namespace sw::ble
