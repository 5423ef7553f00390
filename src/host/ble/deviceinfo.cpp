#include "host/ble/deviceinfo.h"

#include "host/ble/littleendian.h"

#include <cstddef>

namespace sw::ble {
namespace {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, surrogates or
// code points above U+10FFFF.
bool isUtf8(ByteView s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint8_t b = s[i];
        std::size_t extra;
        std::uint32_t cp;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07;
        } else {
            return false;
        }
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = cp << 6 | (s[i + k] & 0x3F);
        }
        constexpr std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

Decoded<int> decodeBatteryLevel(ByteView value) {
    ByteReader r(value);
    const int level = r.u8("battery level");
    if (r.ok() && level > 100) return DecodeError{"battery level above 100 %"};
    return r.result(level);
}

Decoded<std::string> decodeGattText(ByteView value) {
    std::size_t end = 0;
    while (end < value.size() && value[end] != 0) ++end;
    const ByteView text = value.first(end);
    if (!isUtf8(text)) return DecodeError{"a text that is not UTF-8"};
    // A line feed or another control character has no place in a name shown on one line.
    std::string out;
    for (const std::uint8_t b : text)
        if (b >= 0x20 && b != 0x7F) out += static_cast<char>(b);
    return out;
}

}  // namespace sw::ble
