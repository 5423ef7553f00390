#include "core/fitencoder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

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

TEST(FitEncoder, Crc16) {
    EXPECT_EQ(fit::crc16(0, "123456789"), 0xBB3D);  // the CRC-16/ARC check value
    // The header of the FIT SDK's own example file ends with this CRC.
    EXPECT_EQ(fit::crc16(0, bytes({0x0E, 0x10, 0xD9, 0x07, 0, 0, 0, 0, '.', 'F', 'I', 'T'})),
              0x3391);
    EXPECT_EQ(fit::crc16(fit::crc16(0, "1234"), "56789"), 0xBB3D);
}

TEST(FitEncoder, FileOfOneMessage) {
    fit::Encoder enc;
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
    enc.message(0x0114, fields);
    const std::string file = enc.finish();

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
    fit::Encoder enc;
    const std::array<Field, 1> field{{{3, BaseType::Uint8, 9}}};
    enc.define(2, 20, field);
    enc.data(2, field);
    enc.data(2, field);
    // The definition, then two data messages: a header byte and the value each.
    EXPECT_EQ(enc.finish().substr(14, 13),
              bytes({0x42, 0, 0, 20, 0, 1, 3, 1, 0x02, 0x02, 9, 0x02, 9}));
}

}  // namespace
}  // namespace sw
