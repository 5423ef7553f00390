/*
 * Decodes a bike data notification by walking a table of optional fields in wire order and reading
 * those whose flag bit is set. Each read moves the shared ByteReader on, so an entry out of place
 * would shift every field read after it. Absent fields stay nullopt, and one field that does not
 * fit turns the whole result into an error.
 */
#include "host/ble/indoorbikedata.h"

#include "host/ble/littleendian.h"

namespace sw::ble {
namespace {

using D = IndoorBikeData;

// The optional fields after the speed, in their order; bit 0 is "more data".
struct Field {
    std::uint16_t flag;
    void (*read)(ByteReader&, D&);
};
constexpr Field fields[] = {
    {1 << 1, [](ByteReader& r, D& d) { d.averageSpeed = r.u16("average speed") / 100.0; }},
    {1 << 2, [](ByteReader& r, D& d) { d.cadence = r.u16("instantaneous cadence") / 2.0; }},
    {1 << 3, [](ByteReader& r, D& d) { d.averageCadence = r.u16("average cadence") / 2.0; }},
    {1 << 4, [](ByteReader& r, D& d) { d.totalDistance = r.u24("total distance"); }},
    {1 << 5, [](ByteReader& r, D& d) { d.resistanceLevel = r.s16("resistance level"); }},
    {1 << 6, [](ByteReader& r, D& d) { d.power = r.s16("instantaneous power"); }},
    {1 << 7, [](ByteReader& r, D& d) { d.averagePower = r.s16("average power"); }},
    {1 << 8,
     [](ByteReader& r, D& d) {
         // The three parts hang on one flag and share one label, so an error names the group and
         // not the part.
         const std::uint16_t total = r.u16("expended energy");
         const std::uint16_t perHour = r.u16("expended energy");
         d.energy = ExpendedEnergy{total, perHour, r.u8("expended energy")};
     }},
    {1 << 9, [](ByteReader& r, D& d) { d.heartRate = r.u8("heart rate"); }},
    {1 << 10,
     [](ByteReader& r, D& d) { d.metabolicEquivalent = r.u8("metabolic equivalent") / 10.0; }},
    {1 << 11, [](ByteReader& r, D& d) { d.elapsedTime = r.u16("elapsed time"); }},
    {1 << 12, [](ByteReader& r, D& d) { d.remainingTime = r.u16("remaining time"); }},
};

}  // namespace

Decoded<IndoorBikeData> decodeIndoorBikeData(ByteView value) {
    ByteReader r(value);
    const std::uint16_t flags = r.u16("flags");
    D d;
    // Inverted: the speed is there when "more data" is clear.
    if (!(flags & 1)) d.speed = r.u16("instantaneous speed") / 100.0;
    // With flags 0x0044 bit 0 is clear and bits 2 and 6 are set, so the value holds speed, cadence
    // and power, in that order.
    for (const Field& f : fields) {
        if (flags & f.flag) f.read(r, d);
    }
    return r.result(d);
}

}  // namespace sw::ble
