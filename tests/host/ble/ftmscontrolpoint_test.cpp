#include "host/ble/ftmscontrolpoint.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

TEST(FtmsControlPoint, RequestsEncodeAndDecodeBack) {
    struct Case {
        const char* label;
        FtmsRequest request;
        const char* bytes;
    };
    const Case cases[] = {
        {"request control", RequestControl{}, "00"},
        {"reset", ResetMachine{}, "01"},
        {"resistance 5.0", SetTargetResistance{50}, "04 32"},
        {"ERG 250 W", SetTargetPower{250}, "05 FA 00"},
        {"ERG 300 W", SetTargetPower{300}, "05 2C 01"},
        {"negative power", SetTargetPower{-2}, "05 FE FF"},
        {"SIM 5.5 %, 10 km/h", SimulationParameters{2777, 550, 0, 0}, "11 D9 0A 26 02 00 00"},
        {"SIM 99.9 %, 99 km/h", SimulationParameters{27500, 9990, 0, 0}, "11 6C 6B 06 27 00 00"},
        {"SIM downhill into a tail wind", SimulationParameters{-1000, -500, 40, 51},
         "11 18 FC 0C FE 28 33"},
        {"spin-down start", SpinDownControl{SpinDownCommand::Start}, "13 01"},
        {"spin-down ignore", SpinDownControl{SpinDownCommand::Ignore}, "13 02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(encodeFtmsRequest(c.request), hex(c.bytes));
        EXPECT_EQ(ftmsOpCode(c.request), hex(c.bytes)[0]);
        const auto back = decodeFtmsRequest(hex(c.bytes));
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(encodeFtmsRequest(*back), hex(c.bytes));
    }
}

TEST(FtmsControlPoint, MalformedRequestsAreRefused) {
    struct Case {
        const char* bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"", "empty"},
        {"05 FA", "takes 2 parameter bytes, not 1"},
        {"05 FA 00 00", "takes 2 parameter bytes, not 3"},
        {"00 01", "takes 0 parameter bytes"},
        {"11 00 00 00 00 00", "takes 6"},
        {"13 03", "unknown spin-down command"},
        {"12 00 00", "unsupported request 0x12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto r = decodeFtmsRequest(hex(c.bytes));
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
    }
}

TEST(FtmsControlPoint, Responses) {
    struct Case {
        const char* bytes;
        std::optional<FtmsResult> result;  // nullopt: refused
        int requestOpCode;
        std::optional<std::pair<double, double>> spinDown;
    };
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
        ASSERT_EQ(r->spinDown.has_value(), c.spinDown.has_value());
        if (c.spinDown) {
            EXPECT_DOUBLE_EQ(r->spinDown->low, c.spinDown->first);
            EXPECT_DOUBLE_EQ(r->spinDown->high, c.spinDown->second);
        }
    }
}

}  // namespace
}  // namespace sw::ble
