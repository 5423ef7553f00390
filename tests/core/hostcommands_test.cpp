/*
 * Pins down how host commands turn into a mode and a payload and back again. Well-formed commands
 * pass through expectForm, which encodes, compares with the wanted pair, then decodes and compares
 * with the start. The control-point requests, which travel as hexadecimal text in an ERG_SIM
 * command, get a table of byte strings in both directions. The last two tests feed decode payloads
 * that encode would not produce: some must be refused, with an error for the control point, and
 * others must fall back to a default.
 */
#include "core/hostcommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

using nlohmann::json;

// Encodes `command`, checks the mode and payload it goes out with, and decodes it back.
template <typename Command>
void expectForm(const Command& command, const HostCommand& want) {
    // A failed ASSERT below leaves this helper only, so the calling test goes on to its next
    // command.
    const HostCommand sent = command.encode();
    EXPECT_EQ(sent, want);
    // The payload's kind too: a number must not go out as a text, nor an empty text as none.
    EXPECT_EQ(sent.text.has_value(), want.text.has_value());
    // nlohmann compares numbers by value, so 5 and 5.0 are equal above; comparing the types as
    // well catches an integer that went out as a float.
    if (sent.text && want.text) {
        EXPECT_EQ(sent.text->type(), want.text->type());
    }
    const auto back = Command::decode(sent);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, command);
}

TEST(HostCommands, EveryModeGoesOutInItsForm) {
    SCOPED_TRACE("requests");
    expectForm(AppVersionRequest{}, {"app_ver", ""});
    expectForm(GpsStart{}, {"GPS_start", ""});
    expectForm(GpsEnd{}, {"GPS_end", ""});
    expectForm(GpsClose{}, {"GPS_close", ""});
    expectForm(FirmwareUpdate{}, {"DFU", ""});
    expectForm(CrankOffsetRequest{}, {"crank", ""});
    expectForm(PedalCalibrationRequest{}, {"calibration", ""});
    expectForm(StopScan{}, {"BLEStop", std::nullopt});
    expectForm(ScanListRequest{}, {"BLEList", std::nullopt});
    expectForm(CleanLinks{""}, {"BLEClean", ""});
    expectForm(Connect{"AA:01"}, {"BLE_newConnant", "AA:01"});
    expectForm(Disconnect{"AA:01"}, {"BLEclose", "AA:01"});
    expectForm(MailRide{"20240314081500.csv"}, {"mail", "20240314081500.csv"});
    expectForm(HandBack{"x,y"}, {"allback", "x,y"});
    expectForm(Scan{5}, {"BLEScan", 5});
    expectForm(ModeSwitch{2}, {"modeSwitch", 2});
    // The field number is part of the mode itself, BLE_ver1 to BLE_ver4, and the payload stays an
    // empty text.
    for (int field = 1; field <= 4; ++field)
        expectForm(VersionRequest{field}, {"BLE_ver" + std::to_string(field), ""});
    // Two plain strings in braces make a JSON array; nlohmann builds an object only when each
    // element is itself a pair that starts with a string.
    expectForm(LanguageTexts{{"a", "b"}}, {"language", json{"a", "b"}});
    // The level goes out as decimal text, while Scan and ModeSwitch above send a JSON number.
    expectForm(ResistanceCommand{35}, {"PWM", "35"});
    expectForm(ResistanceCommand{0}, {"PWM", "0"});
    // 250 is 0x00FA and goes low byte first, so FA 00 follows the op code 05.
    expectForm(ErgSimCommand{SetTargetPower{250}}, {"ERG_SIM", "05FA00"});
    // The five bytes follow AB unchanged and in order; the level step puts one byte after A8, and
    // the coasted step is B2 alone.
    expectForm(SpindownCommand{SpindownStart{{0x01, 0x01, 0xC2, 0x00, 0x64}}},
               {"spindown", "AB0101C20064"});
    expectForm(SpindownCommand{SpindownLevel{0x1E}}, {"spindown", "A81E"});
    expectForm(SpindownCommand{SpindownCoasted{}}, {"spindown", "B2"});
}

// The control-point requests' bytes, one row per request and the edges of its fields.
TEST(HostCommands, ControlPointRequestsEncodeAndDecodeBack) {
    struct Case {
        const char* label;
        ControlPointRequest request;
        const char* text;
    };
    // Fields of two bytes go low byte first, negatives in two's complement: 300 is 0x012C and
    // gives 2C01, -2 is 0xFFFE and gives FEFF. In the SIM rows 2777 is 0x0AD9 (D90A) and 550 is
    // 0x0226 (2602), followed by two fields of one byte each, such as 40 and 51 as 28 and 33.
    const Case cases[] = {
        {"request control", RequestControl{}, "00"},
        {"reset", ResetMachine{}, "01"},
        {"resistance 5.0", SetTargetResistance{50}, "0432"},
        {"ERG 0 W", SetTargetPower{0}, "050000"},
        {"ERG 300 W", SetTargetPower{300}, "052C01"},
        {"ERG 999 W", SetTargetPower{999}, "05E703"},
        {"negative power", SetTargetPower{-2}, "05FEFF"},
        {"start or resume", StartOrResume{}, "07"},
        {"SIM 5.5 %, 10 km/h", SimulationParameters{2777, 550, 0, 0}, "11D90A26020000"},
        {"SIM 99.9 %, 99 km/h", SimulationParameters{27500, 9990, 0, 0}, "116C6B06270000"},
        {"SIM downhill into a tail wind", SimulationParameters{-1000, -500, 40, 51},
         "1118FC0CFE2833"},
        {"spin-down start", SpinDownControl{SpinDownCommand::Start}, "1301"},
        {"spin-down ignore", SpinDownControl{SpinDownCommand::Ignore}, "1302"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ErgSimCommand command{c.request};
        EXPECT_EQ(command.encode(), (HostCommand{"ERG_SIM", c.text}));
        EXPECT_EQ(controlPointOpCode(c.request), parseHexBytes(c.text)->front());
        // Lower-case digits read the same.
        std::string lower = c.text;
        // Texts made of digits alone, such as 0432, stay as they are; rows such as 05FEFF are the
        // ones that exercise this.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
        const auto back = ErgSimCommand::decode({"ERG_SIM", lower});
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, command);
    }
}

TEST(HostCommands, MalformedPayloadsAreDropped) {
    using Kind = ControlPointError::Kind;
    struct Case {
        const char* text;
        Kind kind;
        int opCode;
        const char* reason;
    };
    // The rows follow the checks in turn: readable hexadecimal, a known op code, the parameter
    // count, then the value. 110000000000 is six bytes, the op code and five parameters, so it is
    // one short; 1303 has the right length but no such command. Op code 0 stands both for no bytes
    // and for a real request 0x00, so only the kind tells them apart.
    const Case cases[] = {
        {"", Kind::NoBytes, 0, "an empty request"},
        {"05F", Kind::NoBytes, 0, "not hexadecimal"},
        {"05FG00", Kind::NoBytes, 0, "not hexadecimal"},
        {"05FA", Kind::BadParameter, 0x05, "request 0x05 takes 2 parameter bytes, not 1"},
        {"05FA0000", Kind::BadParameter, 0x05, "request 0x05 takes 2 parameter bytes, not 3"},
        {"0001", Kind::BadParameter, 0x00, "request 0x00 takes 0 parameter bytes, not 1"},
        {"110000000000", Kind::BadParameter, 0x11, "request 0x11 takes 6 parameter bytes, not 5"},
        {"1303", Kind::BadParameter, 0x13, "unknown spin-down command"},
        {"120000", Kind::UnknownOpCode, 0x12, "unsupported request 0x12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each row, so nothing an earlier row reported can satisfy the checks.
        ControlPointError error;
        EXPECT_FALSE(ErgSimCommand::decode({"ERG_SIM", c.text}, &error));
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(error.opCode, c.opCode);
        EXPECT_EQ(error.reason, c.reason);
    }

    // Spin-down steps of another length, or of no known kind.
    for (const char* text : {"", "AB01", "AB0101C2006400", "A8", "A80000", "B200", "C2", "xx"}) {
        // AB needs exactly five bytes after it, A8 one and B2 none; the rows give one and six,
        // none and two, and one.
        SCOPED_TRACE(text);
        EXPECT_FALSE(SpindownCommand::decode({"spindown", text}));
    }
    // Text that is no number has no default here, unlike the scan time and the mode side in the
    // next test.
    EXPECT_FALSE(ResistanceCommand::decode({"PWM", "abc"}));
    EXPECT_EQ(ResistanceCommand::decode({"PWM", 150})->level, 150) << "a number payload reads too";
    // Another mode is no such command.
    EXPECT_FALSE(ResistanceCommand::decode({"ERG_SIM", "35"}));
    // The payload is the right one for this request, so the mode alone causes the refusal.
    EXPECT_FALSE(AppVersionRequest::decode({"GPS_start", ""}));
    EXPECT_FALSE(VersionRequest::decode({"BLE_ver5", ""}));
}

TEST(HostCommands, PayloadsThatAreNoNumberFallBack) {
    // An unreadable scan time still yields a command, with 5 seconds; digits sent as text are read
    // as a number.
    EXPECT_EQ(Scan::decode({"BLEScan", "x"})->seconds, 5);
    EXPECT_EQ(Scan::decode({"BLEScan", "12"})->seconds, 12);
    EXPECT_EQ(ModeSwitch::decode({"modeSwitch", "x"})->side, 0);
    EXPECT_EQ(ModeSwitch::decode({"modeSwitch", "1"})->side, 1);
    // A single text becomes a list of one, and a missing payload an empty list, rather than a
    // refusal.
    EXPECT_EQ(LanguageTexts::decode({"language", "one"})->texts, std::vector<std::string>{"one"});
    EXPECT_TRUE(LanguageTexts::decode({"language", std::nullopt})->texts.empty());
}

}  // namespace
}  // namespace sw
