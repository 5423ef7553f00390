/*
 * Reads and writes numbers low byte first. The ByteReader reads all go through take, which moves
 * the position on only when the whole field fits and keeps the first failure.
 */
#include "host/ble/littleendian.h"

namespace sw::ble {

std::uint32_t ByteReader::take(std::size_t size, const char* field) {
    if (m_failed) return 0;
    // m_pos never passes the size, so this subtraction cannot wrap.
    if (m_bytes.size() - m_pos < size) {
        m_failed = true;
        m_reason = std::to_string(m_bytes.size()) + " bytes are too short for the " + field;
        return 0;
    }
    std::uint32_t v = 0;
    // The bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t i = 0; i < size; ++i) v |= std::uint32_t{m_bytes[m_pos + i]} << (8 * i);
    m_pos += size;
    return v;
}

std::string hexByte(std::uint8_t b) {
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 0xF];
}

void appendU8(Bytes& out, std::uint8_t v) {
    out.push_back(v);
}

void appendU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace sw::ble
