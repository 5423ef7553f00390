// Little-endian fields of GATT values. The reader never reads past the end: a field that does
// not fit fails the reader, reads as 0 and is named in the error, so a decoder reads every field
// its flags announce and checks once at the end.
#pragma once

#include "host/ble/decoded.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace sw::ble {

class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_bytes(bytes) {}

    std::uint8_t u8(const char* field) { return static_cast<std::uint8_t>(take(1, field)); }
    std::uint16_t u16(const char* field) { return static_cast<std::uint16_t>(take(2, field)); }
    std::int16_t s16(const char* field) { return static_cast<std::int16_t>(u16(field)); }
    std::uint32_t u24(const char* field) { return take(3, field); }
    std::uint32_t u32(const char* field) { return take(4, field); }

    std::size_t remaining() const { return m_failed ? 0 : m_bytes.size() - m_pos; }
    bool ok() const { return !m_failed; }

    // The value when every field fitted, else the first field that did not.
    template <typename T>
    Decoded<T> result(T value) const {
        if (m_failed) return DecodeError{m_reason};
        return value;
    }

private:
    std::uint32_t take(std::size_t size, const char* field);

    ByteView m_bytes;
    std::size_t m_pos = 0;
    bool m_failed = false;
    std::string m_reason;
};

void appendU8(Bytes& out, std::uint8_t v);
void appendU16(Bytes& out, std::uint16_t v);
// "0x1F", for naming an op code in a reason.
std::string hexByte(std::uint8_t b);

inline void appendS16(Bytes& out, std::int16_t v) {
    appendU16(out, static_cast<std::uint16_t>(v));
}

}  // namespace sw::ble
