// The Bluetooth GATT decoders and the host's sensor feeds. The input is a run of records, each
// [what] [seconds in quarters] [length] [bytes]: the clock moves on, every decoder reads the
// bytes (exactly as many as there are, on the heap, so a read past the end is caught), and
// `what` hands them to a device's feed, whose events go into a trainer ride on the core, or
// links a device again, sets the wheel circumference or ticks the ride clock. Every decoded
// number must be finite and within its field's range, a control-point request must encode back
// to its bytes, and after every event no speed may pass 150 km/h or fall below 0, no cadence
// pass 250 rpm, and the sample log's time never go back; at the end the state holds no number
// that is not finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/hostcommands.h"
#include "core/rideclock.h"
#include "core/ridecontrol.h"
#include "core/settings.h"
#include "core/state.h"
#include "fuzzcore.h"
#include "host/ble/cscmeasurement.h"
#include "host/ble/cyclingpower.h"
#include "host/ble/deviceinfo.h"
#include "host/ble/ftmscontrolpoint.h"
#include "host/ble/ftmsfeature.h"
#include "host/ble/ftmsstatus.h"
#include "host/ble/heartrate.h"
#include "host/ble/indoorbikedata.h"
#include "host/bluetooth/devicetype.h"
#include "support/feedride.h"

namespace sw::fuzz {
namespace {

using ble::ByteView;

void finite(std::optional<double> v, const char* what) {
    require(!v || std::isfinite(*v), std::string(what) + " is not finite");
}

void decodeEverything(ByteView v) {
    if (const auto m = ble::decodeCyclingPowerMeasurement(v)) {
        finite(m->pedalBalance, "a pedal balance");
        require(!m->pedalBalance || (*m->pedalBalance >= 0 && *m->pedalBalance <= 100),
                "a pedal balance outside 0..100 %");
        finite(m->accumulatedTorque, "an accumulated torque");
    }
    if (const auto m = ble::decodeHeartRateMeasurement(v))
        for (double rr : m->rrIntervals) finite(rr, "an RR interval");
    if (const auto d = ble::decodeIndoorBikeData(v)) {
        for (const auto& x :
             {d->speed, d->averageSpeed, d->cadence, d->averageCadence, d->metabolicEquivalent})
            finite(x, "an indoor bike value");
    }
    if (const auto r = ble::decodeFtmsResponse(v); r && r->spinDown) {
        finite(r->spinDown->low, "a spin-down target");
        finite(r->spinDown->high, "a spin-down target");
    }
    if (const auto level = ble::decodeBatteryLevel(v))
        require(*level >= 0 && *level <= 100, "a battery level outside 0..100 %");
    if (const auto text = ble::decodeGattText(v))
        for (unsigned char c : *text) require(c >= 0x20 && c != 0x7F, "a control character");
    const ble::Bytes bytes(v.begin(), v.end());
    const auto decoded = sw::decodeControlPoint(bytes);
    if (const auto* request = std::get_if<sw::ControlPointRequest>(&decoded))
        require(sw::encodeControlPoint(*request) == bytes,
                "a request that does not encode back to its bytes");
    const bool refusedWithAReason[] = {
        ble::decodeCscMeasurement(v) || !ble::decodeCscMeasurement(v).error().empty(),
        ble::decodeFtmsStatus(v) || !ble::decodeFtmsStatus(v).error().empty(),
        ble::decodeFtmsFeatures(v) || !ble::decodeFtmsFeatures(v).error().empty(),
        ble::decodeCpsControlResponse(v) || !ble::decodeCpsControlResponse(v).error().empty(),
    };
    for (bool ok : refusedWithAReason) require(ok, "a value refused without a reason");
}

// The devices a record's `what` hands its bytes to.
struct Device {
    const char* type;
    std::uint16_t characteristic;
};
constexpr Device kDevices[] = {
    {ble::kPowerMeterType, ble::uuid::powerMeasurement},
    {ble::kTrainerType, ble::uuid::powerMeasurement},
    {ble::kTrainerType, ble::uuid::indoorBikeData},
    {"h", ble::uuid::heartRateMeasurement},
    {ble::kPowerMeterType, ble::uuid::batteryLevel},
    {"c", ble::uuid::cscMeasurement},
};
constexpr std::size_t kRelink = std::size(kDevices), kCircumference = kRelink + 1,
                      kTick = kRelink + 2;

void run(const std::uint8_t* data, std::size_t size) {
    emptyFolder();
    FuzzCore core;
    core.state.decoded = completedSettingsDocument(2);
    core.state.decoded.set("circum", 2096);
    ridePlay(core.ctx, RideKind::Trainer);
    support::FeedRide feeds(core);
    double now = 0;
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::uint8_t what = data[at];
        now += data[at + 1] / 4.0;
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        const std::vector<std::uint8_t> bytes(data + at + 3, data + at + 3 + length);
        at += 3 + length;
        decodeEverything(bytes);
        const std::size_t kind = what % (kTick + 1);
        if (kind < kRelink) {
            const Device& d = kDevices[kind];
            const std::string broken = feeds.notify(d.type, d.characteristic, bytes, now);
            require(broken.empty(), broken);
        } else if (kind == kRelink) {
            feeds.relink(kDevices[what / (kTick + 1) % kRelink].type);
        } else if (kind == kCircumference) {
            // Eighths of a millimetre, so that tiny wheels come up too.
            const double mm = length >= 2 ? (bytes[0] | bytes[1] << 8) / 8.0 : 0;
            core.state.decoded.set("circum", mm);
        } else {
            core.effects.wall += 1;
            rideTick(core.state, core.effects.wall);
        }
    }
    const std::string where = nonFinite(stateToJson(core.state));
    require(where.empty(), "the state holds a number that is not finite at " + where);
}

}  // namespace
}  // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::fuzz::run(data, size);
    return 0;
}
