/*
 * Checks how the trainer's answers to control point requests decode: the request they echo, the
 * result, and the speed range that a started spin-down adds.
 */
#include "host/ble/ftmscontrolpoint.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

TEST(FtmsControlPoint, Responses) {
    struct Case {
        const char* bytes;
        std::optional<FtmsResult> result;  // nullopt: refused
        // Compared for accepted values alone; the 0 in refused rows is a filler.
        int requestOpCode;
        // Low and high speed in km/h, sent in hundredths: E8 03 is 1000, so 10.00, and A0 0F is
        // 4000, so 40.00.
        std::optional<std::pair<double, double>> spinDown;
    };
    // The refused rows are a range cut inside its second speed, results 06 and 00 outside 01 to
    // 05, a first byte other than 80, and values too short for a result.
    const Case cases[] = {
        {"80 00 01", FtmsResult::Success, 0x00, std::nullopt},
        {"80 05 01", FtmsResult::Success, 0x05, std::nullopt},
        {"80 05 05", FtmsResult::ControlNotPermitted, 0x05, std::nullopt},
        {"80 11 03", FtmsResult::InvalidParameter, 0x11, std::nullopt},
        {"80 04 02", FtmsResult::OpCodeNotSupported, 0x04, std::nullopt},
        {"80 13 04", FtmsResult::OperationFailed, 0x13, std::nullopt},
        // A started spin-down: pass from 10.00 up to 40.00 km/h.
        {"80 13 01 E8 03 A0 0F", FtmsResult::Success, 0x13, std::pair{10.0, 40.0}},
        {"80 13 01", FtmsResult::Success, 0x13, std::nullopt},  // the answer to "ignore"
        {"80 13 01 E8 03 A0", std::nullopt, 0, std::nullopt},
        {"80 05 06", std::nullopt, 0, std::nullopt},
        {"80 05 00", std::nullopt, 0, std::nullopt},
        {"05 FA 00", std::nullopt, 0, std::nullopt},
        {"80 05", std::nullopt, 0, std::nullopt},
        {"", std::nullopt, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto r = decodeFtmsResponse(hex(c.bytes));
        ASSERT_EQ(bool(r), c.result.has_value()) << r.error();
        if (!r) continue;
        EXPECT_EQ(r->result, *c.result);
        EXPECT_EQ(r->requestOpCode, c.requestOpCode);
        // Stops the test on a mismatch, because the lines below read through both optionals.
        ASSERT_EQ(r->spinDown.has_value(), c.spinDown.has_value());
        if (c.spinDown) {
            EXPECT_DOUBLE_EQ(r->spinDown->low, c.spinDown->first);
            EXPECT_DOUBLE_EQ(r->spinDown->high, c.spinDown->second);
        }
    }
}

}  // namespace
}  // namespace sw::ble
