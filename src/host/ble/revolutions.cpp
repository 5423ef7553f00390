/*
 * Reads a count and then its event time, moving the caller's reader past both; a field that does
 * not fit shows in that reader's result().
 */
#include "host/ble/revolutions.h"

#include "host/ble/littleendian.h"

namespace sw::ble {

WheelRevolutions readWheelRevolutions(ByteReader& r) {
    const std::uint32_t revolutions = r.u32("wheel revolution data");
    return {revolutions, r.u16("wheel revolution data")};
}

CrankRevolutions readCrankRevolutions(ByteReader& r) {
    const std::uint16_t revolutions = r.u16("crank revolution data");
    return {revolutions, r.u16("crank revolution data")};
}

}  // namespace sw::ble
