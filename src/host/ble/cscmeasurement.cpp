/*
 * Reads the flags byte, then the wheel and the crank revolutions in that order, each only when its
 * bit is set.
 */
#include "host/ble/cscmeasurement.h"

#include "host/ble/littleendian.h"

namespace sw::ble {

Decoded<CscMeasurement> decodeCscMeasurement(ByteView value) {
    ByteReader r(value);
    const std::uint8_t flags = r.u8("flags");
    CscMeasurement m;
    if (flags & 0x01) m.wheel = readWheelRevolutions(r);
    if (flags & 0x02) m.crank = readCrankRevolutions(r);
    return r.result(m);
}

}  // namespace sw::ble
