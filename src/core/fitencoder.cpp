/*
 * Writes FIT messages to a sink in blocks, with the header in front and the CRC behind. The header
 * states the size of the messages before any is written, so writeFile runs the callback twice:
 * first on an encoder without a sink, which only adds up sizes, then on one that fills a block and
 * spills it. The callback must therefore produce the same messages both times. Each local type
 * needs its define before its data, because define stores the size that data reserves.
 */
#include "core/fitencoder.h"

#include <algorithm>
#include <array>

namespace sw::fit {

namespace {

struct TypeInfo {
    std::uint8_t size;
    std::int64_t invalid;
    std::int64_t min;
    std::int64_t max;
};

// Each type's invalid value lies outside the range that valid values are clamped to.
constexpr TypeInfo info(BaseType type) {
    switch (type) {
        case BaseType::Enum:
        case BaseType::Uint8:
            return {1, 0xFF, 0, 0xFE};
        case BaseType::Uint16:
            return {2, 0xFFFF, 0, 0xFFFE};
        case BaseType::Sint32:
            return {4, 0x7FFFFFFF, -0x7FFFFFFF - 1, 0x7FFFFFFE};
        case BaseType::Uint32:
            return {4, 0xFFFFFFFF, 0, 0xFFFFFFFE};
        // Zero is the invalid value here, so a plain 0 is clamped up to 1.
        case BaseType::Uint32z:
            return {4, 0, 1, 0xFFFFFFFF};
        case BaseType::String:
            break;
    }
    return {0, 0, 0, 0};
}

// A string takes its text plus a closing NUL, and the size must fit one byte, so the text may have
// at most 254 bytes.
std::uint8_t sizeOf(const Field& f) {
    return f.type == BaseType::String ? static_cast<std::uint8_t>(f.text.size() + 1)
                                      : info(f.type).size;
}

// Writes `value` as `size` bytes, low byte first; returns the end.
char* putLittleEndian(char* out, std::uint64_t value, std::size_t size) {
    // 2100 is 0x0834 and goes out as 34 08.
    for (std::size_t i = 0; i < size; ++i) *out++ = static_cast<char>(value >> (8 * i));
    return out;
}

// Tables of the reflected CRC-16 (polynomial 0xA001) for eight bytes at a time: table k
// is the effect of a byte followed by k zero bytes.
using CrcTables = std::array<std::array<std::uint16_t, 256>, 8>;
constexpr CrcTables kCrcTables = [] {
    CrcTables t{};
    // The counter is wider than a byte because it has to reach 256 to end the loop.
    for (std::uint16_t byte = 0; byte < 256; ++byte) {
        std::uint16_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
        t[0][byte] = crc;
    }
    for (std::size_t k = 1; k < t.size(); ++k)
        for (std::size_t i = 0; i < 256; ++i)
            t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
    return t;
}();

constexpr std::uint8_t kHeaderSize = 14;
constexpr std::uint8_t kProtocolVersion = 0x10;  // 1.0: no developer fields, no 64-bit types
constexpr std::uint16_t kProfileVersion = 2100;  // 21.00, every message and field used here
constexpr std::uint8_t kDefinitionFlag = 0x40;
// What is handed to the sink at a time: a day's ride makes some 2 MiB.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

// `crc` is the running value, so feeding blocks one after another gives the same result as feeding
// them joined.
std::uint16_t crc16(std::uint16_t crc, std::string_view bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t n = bytes.size();
    const CrcTables& t = kCrcTables;
    for (; n >= 8; n -= 8, p += 8) {
        // Only the first two bytes mix with the 16-bit running value. The first has seven bytes
        // after it and so uses table 7, the last uses table 0.
        const std::uint16_t head = crc ^ static_cast<std::uint16_t>(p[0] | (p[1] << 8));
        crc = t[7][head & 0xFF] ^ t[6][head >> 8] ^ t[5][p[2]] ^ t[4][p[3]] ^ t[3][p[4]] ^
              t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; --n, ++p) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
    return crc;
}

// Counts the bytes in both passes, but returns null when there is no sink. The pointer holds only
// until the next call, which may spill or resize the block.
char* Encoder::room(std::size_t size) {
    m_messageBytes += size;
    if (!m_sink) return nullptr;
    if (m_block.size() + size > kBlockBytes) spill();
    const std::size_t at = m_block.size();
    m_block.resize(at + size);
    return m_block.data() + at;
}

void Encoder::spill() {
    m_crc = crc16(m_crc, m_block);
    // After a refusal the sink is not called again; encoding still runs to its end.
    m_ok = m_ok && (*m_sink)(m_block);
    m_block.clear();
}

void Encoder::define(std::uint8_t local, std::uint16_t global, std::span<const Field> fields) {
    std::size_t& size = m_dataSize[local & 0x0F];
    // Starts at 1 for the record's header byte. Fields of 4, 1, 1 and 4 bytes make 11.
    size = 1;
    for (const Field& f : fields) size += sizeOf(f);
    char* out = room(6 + 3 * fields.size());
    if (!out) return;
    *out++ = static_cast<char>(kDefinitionFlag | (local & 0x0F));
    *out++ = 0;  // reserved
    *out++ = 0;  // little-endian
    out = putLittleEndian(out, global, 2);
    *out++ = static_cast<char>(fields.size());
    for (const Field& f : fields) {
        *out++ = static_cast<char>(f.number);
        *out++ = static_cast<char>(sizeOf(f));
        *out++ = static_cast<char>(f.type);
    }
}

// The fields must match the last define of this local type in order, type and text length, since
// the room comes from that definition.
void Encoder::data(std::uint8_t local, std::span<const Field> fields) {
    // Filled in place: a day-long ride has a million fields.
    char* out = room(m_dataSize[local & 0x0F]);
    if (!out) return;
    *out++ = static_cast<char>(local & 0x0F);
    for (const Field& f : fields) {
        if (f.type == BaseType::String) {
            out = std::copy(f.text.begin(), f.text.end(), out);
            *out++ = 0;
            continue;
        }
        const TypeInfo t = info(f.type);
        // For a Uint8, 300 is clamped to 254, while kInvalid becomes 255.
        const auto value = static_cast<std::uint64_t>(
            f.value == kInvalid ? t.invalid : std::clamp(f.value, t.min, t.max));
        out = putLittleEndian(out, value, t.size);
    }
}

void Encoder::message(std::uint16_t global, std::span<const Field> fields) {
    // Local type 0 is redefined for each message, so its layout never carries over.
    define(0, global, fields);
    data(0, fields);
}

bool writeFile(const ByteSink& sink, const std::function<void(Encoder&)>& messages) {
    Encoder counted(nullptr);
    messages(counted);

    Encoder enc(&sink);
    std::array<char, kHeaderSize> header{};
    char* out = header.data();
    *out++ = static_cast<char>(kHeaderSize);
    *out++ = static_cast<char>(kProtocolVersion);
    out = putLittleEndian(out, kProfileVersion, 2);
    out = putLittleEndian(out, counted.m_messageBytes, 4);
    out = std::copy_n(".FIT", 4, out);
    // The header's own CRC covers its first 12 bytes and fills the last two.
    putLittleEndian(out, crc16(0, std::string_view(header.data(), kHeaderSize - 2)), 2);
    enc.m_block.reserve(kBlockBytes);
    // Appended directly rather than through room, so the header enters the file's CRC but not the
    // message size.
    enc.m_block.append(header.data(), header.size());

    messages(enc);
    // The last spill has to come before m_crc is read, or the remaining block would be missing
    // from it.
    enc.spill();
    std::array<char, 2> crc{};
    putLittleEndian(crc.data(), enc.m_crc, 2);
    // A second pass of another length would contradict the header, so it fails before the CRC is
    // sent.
    return enc.m_ok && enc.m_messageBytes == counted.m_messageBytes &&
           sink(std::string_view(crc.data(), crc.size()));
}

}  // namespace sw::fit
