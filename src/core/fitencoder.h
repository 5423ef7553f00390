// The small part of the FIT protocol that an activity file needs: definition and data
// messages with normal headers, little-endian fields of a few base types, the 14-byte file
// header and the CRC-16 that both the header and the whole file end with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "core/bytesink.h"

namespace sw::fit {

enum class BaseType : std::uint8_t {
    Enum = 0x00,
    Uint8 = 0x02,
    Uint16 = 0x84,
    Sint32 = 0x85,
    Uint32 = 0x86,
    String = 0x07,
    Uint32z = 0x8C,
};

// A field whose value is this is written as its type's invalid value (no data).
inline constexpr std::int64_t kInvalid = std::numeric_limits<std::int64_t>::min();

// FIT time counts seconds from 1989-12-31 00:00 UTC.
inline constexpr std::int64_t kFitEpoch = 631065600;

// One field of a message. Numbers outside their type's range are clamped to it; text is
// written null-terminated in a field of its own length plus one.
struct Field {
    std::uint8_t number = 0;
    BaseType type = BaseType::Uint8;
    std::int64_t value = kInvalid;
    std::string_view text = {};
};

// CRC-16 of the FIT protocol, continued from `crc` over `bytes`.
std::uint16_t crc16(std::uint16_t crc, std::string_view bytes);

// Puts messages into a file that writeFile hands to its sink a block at a time.
class Encoder {
public:
    // The definition message of local type `local`: global message `global` with the numbers,
    // sizes and types of `fields` (their values are not used).
    void define(std::uint8_t local, std::uint16_t global, std::span<const Field> fields);
    // A data message of local type `local`; `fields` must be laid out as it was defined.
    void data(std::uint8_t local, std::span<const Field> fields);
    // A message written once: its definition on local type 0 and its data.
    void message(std::uint16_t global, std::span<const Field> fields);
    // Whether this run only counts the bytes: data messages' values are then not read.
    bool counting() const { return m_sink == nullptr; }

private:
    friend bool writeFile(const ByteSink& sink, const std::function<void(Encoder&)>& messages);
    // Without a sink the encoder only counts the bytes of its messages.
    explicit Encoder(const ByteSink* sink) : m_sink(sink) {}
    // Room for `size` more bytes at the block's end; null while counting.
    char* room(std::size_t size);
    // Hands the block to the sink, its bytes added to the file's CRC.
    void spill();

    const ByteSink* m_sink;
    std::string m_block;
    std::size_t m_messageBytes = 0;            // of every message so far
    std::uint16_t m_crc = 0;                   // of every byte handed to the sink
    bool m_ok = true;                          // the sink took every block
    std::array<std::size_t, 16> m_dataSize{};  // of each local type's data messages
};

// A whole file handed to `sink` a block at a time, never held whole: the header with its CRC,
// the messages that `messages` puts into the encoder, the file's CRC. The header states the
// size of the messages, so `messages` runs twice, counted first, and must put the same
// messages both times. False when the sink refused a block or the two runs differed.
bool writeFile(const ByteSink& sink, const std::function<void(Encoder&)>& messages);

}  // namespace sw::fit
