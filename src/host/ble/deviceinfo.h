// Battery Level (0x2A19) and the texts a device tells about itself: Device Name (0x2A00),
// Manufacturer Name (0x2A29), Firmware Revision (0x2A26) and Hardware Revision (0x2A27).
#pragma once

#include "host/ble/decoded.h"

#include <string>

namespace sw::ble {

// Percent, 0..100.
Decoded<int> decodeBatteryLevel(ByteView value);
// UTF-8, up to the first zero byte: some devices send a text in a fixed, zero-padded buffer.
// Control characters are left out.
Decoded<std::string> decodeGattText(ByteView value);

}  // namespace sw::ble
