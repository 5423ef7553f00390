#include "host/ble/ftmscontrolpoint.h"

#include "host/ble/littleendian.h"

#include <cstddef>
#include <string>

namespace sw::ble {
namespace {

constexpr std::uint8_t responseCode = 0x80;
constexpr std::uint8_t spinDownOpCode = 0x13;

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// Per request kind, in the order of FtmsRequest: its op code, its parameter length and how the
// parameter is read.
struct RequestKind {
    std::uint8_t opCode;
    std::size_t parameterLength;
    Decoded<FtmsRequest> (*read)(ByteReader&);
};
constexpr RequestKind requestKinds[] = {
    {0x00, 0, [](ByteReader& r) { return r.result<FtmsRequest>(RequestControl{}); }},
    {0x01, 0, [](ByteReader& r) { return r.result<FtmsRequest>(ResetMachine{}); }},
    {0x04, 1,
     [](ByteReader& r) { return r.result<FtmsRequest>(SetTargetResistance{r.u8("level")}); }},
    {0x05, 2,
     [](ByteReader& r) { return r.result<FtmsRequest>(SetTargetPower{r.s16("target power")}); }},
    {0x11, 6, [](ByteReader& r) { return r.result<FtmsRequest>(readSimulationParameters(r)); }},
    {spinDownOpCode, 1,
     [](ByteReader& r) -> Decoded<FtmsRequest> {
         const std::uint8_t command = r.u8("spin-down command");
         if (command != 0x01 && command != 0x02) return DecodeError{"unknown spin-down command"};
         return r.result<FtmsRequest>(SpinDownControl{static_cast<SpinDownCommand>(command)});
     }},
};
static_assert(std::size(requestKinds) == std::variant_size_v<FtmsRequest>);

}  // namespace

SimulationParameters readSimulationParameters(ByteReader& r) {
    SimulationParameters p;
    p.windSpeed = r.s16("wind speed");
    p.grade = r.s16("grade");
    p.rollingResistance = r.u8("rolling resistance");
    p.windResistance = r.u8("wind resistance");
    return p;
}

std::uint8_t ftmsOpCode(const FtmsRequest& request) {
    return requestKinds[request.index()].opCode;
}

Bytes encodeFtmsRequest(const FtmsRequest& request) {
    Bytes out{ftmsOpCode(request)};
    std::visit(
        Overloaded{
            [](const RequestControl&) {},
            [](const ResetMachine&) {},
            [&](const SetTargetResistance& r) { appendU8(out, r.level); },
            [&](const SetTargetPower& p) { appendS16(out, p.watts); },
            [&](const SimulationParameters& p) {
                appendS16(out, p.windSpeed);
                appendS16(out, p.grade);
                appendU8(out, p.rollingResistance);
                appendU8(out, p.windResistance);
            },
            [&](const SpinDownControl& s) { appendU8(out, static_cast<std::uint8_t>(s.command)); },
        },
        request);
    return out;
}

Decoded<FtmsRequest> decodeFtmsRequest(ByteView value) {
    if (value.empty()) return DecodeError{"an empty request"};
    for (const RequestKind& kind : requestKinds) {
        if (kind.opCode != value[0]) continue;
        if (value.size() != 1 + kind.parameterLength)
            return DecodeError{"request " + hexByte(kind.opCode) + " takes " +
                               std::to_string(kind.parameterLength) + " parameter bytes, not " +
                               std::to_string(value.size() - 1)};
        ByteReader r(value.subspan(1));
        return kind.read(r);
    }
    return DecodeError{"unsupported request " + hexByte(value[0])};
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
        const double low = r.u16("spin-down target speeds") / 100.0;
        response.spinDown = SpinDownTargets{low, r.u16("spin-down target speeds") / 100.0};
    }
    return r.result(response);
}

}  // namespace sw::ble
