/*
 * Reads two 32-bit words, the machine features first, and keeps their raw bits for has() to test.
 */
#include "host/ble/ftmsfeature.h"

#include "host/ble/littleendian.h"

namespace sw::ble {

Decoded<FtmsFeatures> decodeFtmsFeatures(ByteView value) {
    ByteReader r(value);
    FtmsFeatures f;
    f.machine = r.u32("fitness machine features");
    f.targets = r.u32("target setting features");
    return r.result(f);
}

}  // namespace sw::ble
