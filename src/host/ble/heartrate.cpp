/*
 * Decodes a heart rate notification front to back. The flags byte tells which fields follow and
 * how wide the rate is, and each read moves the ByteReader on, so the order of the reads is the
 * layout itself.
 */
#include "host/ble/heartrate.h"

#include "host/ble/littleendian.h"

namespace sw::ble {
namespace {

enum Flag : std::uint8_t {
    Bpm16Bit = 1 << 0,
    ContactDetected = 1 << 1,
    ContactSupported = 1 << 2,
    EnergyPresent = 1 << 3,
    RrPresent = 1 << 4,
};

}  // namespace

Decoded<HeartRateMeasurement> decodeHeartRateMeasurement(ByteView value) {
    ByteReader r(value);
    const std::uint8_t flags = r.u8("flags");
    HeartRateMeasurement m;
    m.bpm = (flags & Bpm16Bit) ? r.u16("heart rate") : r.u8("heart rate");
    if (flags & ContactSupported) m.contact = (flags & ContactDetected) != 0;
    if (flags & EnergyPresent) m.energyExpended = r.u16("energy expended");
    if (flags & RrPresent) {
        // After a field that did not fit, remaining() is 0, so this check and the loop pass and
        // result() names that field.
        if (r.remaining() % 2 != 0) return DecodeError{"RR intervals of an odd byte count"};
        // The RR intervals fill the rest, 1/1024 s each.
        while (r.remaining() > 0) m.rrIntervals.push_back(r.u16("RR interval") / 1024.0);
    }
    return r.result(m);
}

}  // namespace sw::ble
