#include "core/fitencoder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {
namespace {

using fit::BaseType;
using fit::Field;
using fit::kInvalid;

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out.push_back(static_cast<char>(v));
    return out;
}

std::string fileOf(const std::function<void(fit::Encoder&)>& messages) {
    return bytesOf([&](const ByteSink& sink) {
        EXPECT_TRUE(fit::writeFile(sink, messages));
        return true;
    });
}

TEST(FitEncoder, Crc16) {
    EXPECT_EQ(fit::crc16(0, "123456789"), 0xBB3D);  // the CRC-16/ARC check value
    // The header of the FIT SDK's own example file ends with this CRC.
    EXPECT_EQ(fit::crc16(0, bytes({0x0E, 0x10, 0xD9, 0x07, 0, 0, 0, 0, '.', 'F', 'I', 'T'})),
              0x3391);
    EXPECT_EQ(fit::crc16(fit::crc16(0, "1234"), "56789"), 0xBB3D);
}

TEST(FitEncoder, FileOfOneMessage) {
    const std::array<Field, 9> fields{{
        {1, BaseType::Uint8, 7},
        {2, BaseType::Uint8, 300},  // clamped below the invalid 0xFF
        {3, BaseType::Uint16, 0x1234},
        {4, BaseType::Uint16, -5},  // clamped to 0
        {5, BaseType::Sint32, -2},
        {6, BaseType::Uint32, kInvalid},
        {7, BaseType::Uint32z, kInvalid},
        {8, BaseType::Enum, kInvalid},
        {9, BaseType::String, 0, "ab"},
    }};
    const std::string file = fileOf([&](fit::Encoder& enc) { enc.message(0x0114, fields); });

    const std::string definition =
        bytes({0x40, 0, 0, 0x14, 0x01, 9, 1,    1, 0x02, 2,    1, 0x02, 3,    2, 0x84, 4,   2,
               0x84, 5, 4, 0x85, 6,    4, 0x86, 7, 4,    0x8C, 8, 1,    0x00, 9, 3,    0x07});
    const std::string data =
        bytes({0x00, 7,    0xFE, 0x34, 0x12, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF,
               0xFF, 0xFF, 0xFF, 0,    0,    0, 0, 0xFF, 'a',  'b',  0});
    const std::string body = definition + data;
    ASSERT_EQ(file.size(), 14 + body.size() + 2);
    EXPECT_EQ(file.substr(0, 12), bytes({14, 0x10, 0x34, 0x08, static_cast<int>(body.size()), 0, 0,
                                         0, '.', 'F', 'I', 'T'}));
    EXPECT_EQ(file.substr(14, body.size()), body);
    // A CRC followed by itself, low byte first, leaves 0: true of the header and the file.
    EXPECT_EQ(fit::crc16(0, file.substr(0, 14)), 0);
    EXPECT_EQ(fit::crc16(0, file), 0);
}

TEST(FitEncoder, LocalTypesKeepTheirDefinitions) {
    const std::array<Field, 1> field{{{3, BaseType::Uint8, 9}}};
    const std::string file = fileOf([&](fit::Encoder& enc) {
        enc.define(2, 20, field);
        enc.data(2, field);
        enc.data(2, field);
    });
    // The definition, then two data messages: a header byte and the value each.
    EXPECT_EQ(file.substr(14, 13), bytes({0x42, 0, 0, 20, 0, 1, 3, 1, 0x02, 0x02, 9, 0x02, 9}));
}

// A file of many blocks reaches the sink in pieces of at most a block, which together are the
// file: the header's size and both CRCs as if it had been made whole.
TEST(FitEncoder, StreamsAFileInBlocks) {
    const std::array<Field, 2> fields{{{3, BaseType::Uint32, 0}, {4, BaseType::Uint16, 0}}};
    constexpr std::size_t kMessages = 100000;  // 7 bytes each: some ten 64 KiB blocks
    const auto messages = [&](fit::Encoder& enc) {
        enc.define(1, 20, fields);
        std::array<Field, 2> values = fields;
        for (std::size_t i = 0; i < kMessages; ++i) {
            values[0].value = static_cast<std::int64_t>(i);
            enc.data(1, values);
        }
    };
    std::vector<std::string> pieces;
    ASSERT_TRUE(fit::writeFile(
        [&](std::string_view piece) {
            pieces.emplace_back(piece);
            return true;
        },
        messages));
    std::string file;
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size(), 64u * 1024);
        file += piece;
    }
    EXPECT_GT(pieces.size(), 10u);
    const std::size_t body = 6 + 3 * fields.size() + kMessages * 7;
    ASSERT_EQ(file.size(), 14 + body + 2);
    EXPECT_EQ(file.substr(4, 4),
              bytes({static_cast<int>(body & 0xFF), static_cast<int>((body >> 8) & 0xFF),
                     static_cast<int>(body >> 16), 0}));
    EXPECT_EQ(fit::crc16(0, file.substr(0, 14)), 0);
    EXPECT_EQ(fit::crc16(0, file), 0);
    EXPECT_EQ(file.substr(file.size() - 9, 7), bytes({0x01, 0x9F, 0x86, 0x01, 0, 0, 0}));
}

// The header states the size counted in the first run: a file whose second run put other
// messages, or whose sink refused a block, is not whole and is reported so.
TEST(FitEncoder, FailsWhenTheFileCannotBeWhole) {
    const std::array<Field, 1> field{{{3, BaseType::Uint8, 9}}};
    int runs = 0;
    EXPECT_FALSE(fit::writeFile([](std::string_view) { return true; },
                                [&](fit::Encoder& enc) {
                                    enc.message(20, field);
                                    if (++runs == 2) enc.data(0, field);
                                }));
    EXPECT_FALSE(fit::writeFile([](std::string_view) { return false; },
                                [&](fit::Encoder& enc) { enc.message(20, field); }));
}

}  // namespace
}  // namespace sw
