/*
 * Checks how the events that arrive as a mode and a text are read, and that encoding gives a text
 * that reads back the same. The first test asks only whether a payload is accepted, through a
 * table that maps each mode to its decoder. The next looks at the decoded fields, above all where
 * the received text is kept beside or instead of the number. Scan lists are JSON and are decoded
 * in two steps, first the list and then each entry, so they have a test of their own. The last
 * test takes events through encode and decode.
 */
#include "core/hostevents.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/outsidejson.h"

namespace sw {
namespace {

// Reduces each event type's decode to one plain function signature, so that decoders with
// different results fit in a single map.
template <typename Event>
bool decodes(const std::string& kt) {
    return Event::decode(kt).has_value();
}

// Whether each payload decodes, per mode; what a good one decodes to is checked below.
TEST(HostEvents, DropsWhatTheAppDropsWhole) {
    struct Case {
        const char* mode;
        std::string kt;
        bool decodes;
    };
    // Rows come in near pairs that differ in one respect, to show which field decides. A pie needs
    // twelve parts, and the row ending in a comma has them because its last part is empty. 1e999
    // is too large for a double. PWM takes whole numbers from 0 to 100, so 100.0 passes and 35.9
    // does not. ON, OFF, OK and NO count only in capitals, and a link change may have more than
    // four parts but not fewer.
    const Case cases[] = {
        {"msg", "182,49.5,88.4,1234.25", true},
        {"msg", "182,49.5,abc,1234.25", true},  // cadence alone may be bad
        {"msg", "182,49.5,88", false},
        {"msg", "x,49.5,88,12", false},
        {"msg", "182,,88,12", false},
        {"msg", "182,49.5,88,1e13", false},  // beyond any sensor
        {"msg", "", false},
        {"training", "150,0,102,3048", true},
        {"training", "150,abc,102,3048", true},  // the torque is never used
        {"training", "150,0,102", false},
        {"training", "150,0,x,3048", false},
        {"training", "150,0,102,1e999", false},
        {"GPS", "24.15,120.68,0.01,25", true},
        {"GPS", "24.15,120.68,0.01", false},
        {"GPS", "north,120.68,0.01,25", false},
        {"GPS", "24.15,120.68,abc,25", false},
        {"HR", "142", true},
        {"HR", "", false},
        {"HR", "fast", false},
        {"pie", "1,2,3,4,5,6,7,8,9,10,11,12", true},
        {"pie", "1,2,x,4,5,6,7,8,9,10,11,", true},  // a bad sector alone
        {"pie", "1,2,3,4,5,6,7,8,9,10,11", false},
        {"battery", "45", true},
        {"battery", "0", false},
        {"battery", "0.0", true},  // only the text "0" is dropped
        {"battery", "full", false},
        {"battery2", "40", true},
        {"battery2", "0", false},
        {"battery2", "-40", false},  // "--40" is not a number
        {"PWM", "35", true},
        {"PWM", "0", true},
        {"PWM", "100.0", true},
        {"PWM", "35.9", false},
        {"PWM", "101", false},
        {"PWM", "-1", false},
        {"PWM", "2e9", false},
        {"PWM", "high", false},
        {"BELConnant", "ON,VanPM_0001,uid-1,b", true},
        {"BELConnant", "OFF,VanPM_0001,uid-1,b,extra", true},
        {"BELConnant", "on,VanPM_0001,uid-1,b", false},
        {"BELConnant", "ON,VanPM_0001,uid-1", false},
        {"mailed", "OK,20240301110000-20240301120000.eml", true},
        {"mailed", "NO,the name has \"..\": \"a,..csv\"", true},
        {"mailed", "OK,", true},
        {"mailed", "ok,x.eml", false},
        {"mailed", "OK", false},
    };
    // Keyed by each type's own kMode, so a row whose mode differs from the constant makes at()
    // throw and the test fail.
    const std::map<std::string, bool (*)(const std::string&)> decoders = {
        {PowerSample::kMode, decodes<PowerSample>},
        {TrainerSample::kMode, decodes<TrainerSample>},
        {GpsFix::kMode, decodes<GpsFix>},
        {HeartRate::kMode, decodes<HeartRate>},
        {PedalSectors::kMode, decodes<PedalSectors>},
        {BatteryLevel::kMode, decodes<BatteryLevel>},
        {SecondBatteryLevel::kMode, decodes<SecondBatteryLevel>},
        {ResistanceLevel::kMode, decodes<ResistanceLevel>},
        {LinkChange::kMode, decodes<LinkChange>},
        {MailReport::kMode, decodes<MailReport>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " \"" + c.kt + "\"");
        const bool decodes = decoders.at(c.mode)(c.kt);
        EXPECT_EQ(decodes, c.decodes);
    }
}

TEST(HostEvents, DecodesFieldsAndKeepsTextsAsReceived) {
    // An optional equals a plain value only when it holds one, so a refused payload fails these
    // comparisons too.
    EXPECT_EQ(PowerSample::decode("182,49.5,abc,1234.25"),
              (PowerSample{182, 49.5, std::nullopt, 1234.25}));
    // The counters keep their texts: the next sample is measured against them.
    EXPECT_EQ(TrainerSample::decode("150,x, 102 ,3048.0"),
              (TrainerSample{150, std::nullopt, 102, 3048, " 102 ", "3048.0"}));
    // The coordinates stay texts: as numbers they would lose their trailing zeros.
    EXPECT_EQ(GpsFix::decode("24.150000,120.680000,0.01,25"),
              (GpsFix{"24.150000", "120.680000", 0.01, 25}));
    // An unreadable cadence is still an event: the text is kept and only the number is missing.
    EXPECT_EQ(TrainerCadence::decode("88.0"), (TrainerCadence{"88.0", 88}));
    EXPECT_EQ(TrainerCadence::decode("slow"), (TrainerCadence{"slow", std::nullopt}));
    EXPECT_EQ(SecondBatteryLevel::decode("40")->charge, 40);
    // Blanks around the number are allowed.
    EXPECT_EQ(ResistanceLevel::decode(" 35 ")->level, 35);
    EXPECT_EQ(LinkChange::decode("OFF,Bre_1,uid-7,t"), (LinkChange{false, "Bre_1", "uid-7", "t"}));
    // The empty name between two commas is kept, so the later names do not move up.
    EXPECT_EQ(FirmwarePackages::decode("a.zip,,b.zip").names,
              (std::vector<std::string>{"a.zip", "", "b.zip"}));
    // Thirteen values, the third unreadable: it leaves its own place empty without shifting the
    // others, so index 11 still holds 12, and the thirteenth is ignored.
    const auto sectors = PedalSectors::decode("1,2,x,4,5,6,7,8,9,10,11,12,13");
    ASSERT_TRUE(sectors);
    EXPECT_EQ(sectors->powers[1], 2);
    EXPECT_FALSE(sectors->powers[2]);
    EXPECT_EQ(sectors->powers[11], 12);
}

TEST(HostEvents, ScanListDecodesOnlyALimitedList) {
    EXPECT_FALSE(ScanList::decode(false));
    EXPECT_FALSE(ScanList::decode(true));
    EXPECT_FALSE(ScanList::decode("not json"));
    EXPECT_FALSE(ScanList::decode(R"({"name": "x"})"));
    // One level deeper than the limit, with the brackets closed again below so that the text is
    // valid JSON and only its depth can be the reason for refusal.
    const std::string deep(kMaxJsonDepth + 1, '[');
    EXPECT_FALSE(ScanList::decode(deep + std::string(kMaxJsonDepth + 1, ']')));
    // The list does not judge its entries: the 7 stays in it and is refused only when decoded as
    // an entry.
    const auto list = ScanList::decode(R"([{"name": "A", "rssi": -60, "extra": 1}, 7])");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->entries.size(), 2u) << "kept as it came";
    // Unknown members are ignored, and the missing uid and dType become empty texts.
    EXPECT_EQ(ScanEntry::decode(list->entries[0]), (ScanEntry{"A", -60, "", ""}));
    EXPECT_FALSE(ScanEntry::decode(list->entries[1]));
    // Members of the wrong kind are converted where possible: the number 5 becomes a name, the
    // text -70 a signal strength.
    EXPECT_EQ(ScanEntry::decode({{"name", 5}, {"rssi", "-70"}}), (ScanEntry{"5", -70, "", ""}));
}

TEST(HostEvents, EncodeThenDecodeGivesTheEventBack) {
    const PowerSample power{182.5, 49.5, 88, 1234.25};
    EXPECT_EQ(PowerSample::decode(power.encode()), power);
    EXPECT_EQ(power.encode(), "182.5,49.5,88,1234.25");
    // A missing cadence must survive the trip as missing and not come back as a number.
    EXPECT_EQ(PowerSample::decode(PowerSample{1, 2, std::nullopt, 3}.encode()),
              (PowerSample{1, 2, std::nullopt, 3}));

    // The counter texts start out empty here but decoding fills them from the payload, so the
    // result is compared with a sample that has them and not with the original.
    const TrainerSample trainer{150, 12.34, 102, 3048, {}, {}};
    EXPECT_EQ(trainer.encode(), "150,12.34,102,3048");
    EXPECT_EQ(TrainerSample::decode(trainer.encode()),
              (TrainerSample{150, 12.34, 102, 3048, "102", "3048"}));

    const GpsFix fix{"24.150000", "-120.680000", 0.012345, 25.67};
    EXPECT_EQ(GpsFix::decode(fix.encode()), fix);
    const TrainerCadence cadence{"88", 88};
    EXPECT_EQ(TrainerCadence::decode(cadence.encode()), cadence);
    EXPECT_EQ(HeartRate::decode(HeartRate{142}.encode()), HeartRate{142});
    PedalSectors sectors;
    // Runs from -5.5 to 5.5 in whole steps, so negative powers and fractions both make the trip.
    for (std::size_t i = 0; i < 12; ++i) sectors.powers[i] = -5.5 + static_cast<double>(i);
    EXPECT_EQ(PedalSectors::decode(sectors.encode()), sectors);
    // A charge above 100 goes through unchanged; this event sets no such limit.
    EXPECT_EQ(BatteryLevel::decode(BatteryLevel{218}.encode()), BatteryLevel{218});
    EXPECT_EQ(SecondBatteryLevel::decode(SecondBatteryLevel{40}.encode()), SecondBatteryLevel{40});
    EXPECT_EQ(ResistanceLevel::decode(ResistanceLevel{35}.encode()), ResistanceLevel{35});
    for (const bool up : {true, false}) {
        const LinkChange link{up, "VanPM_0001", "uid-1", "b"};
        EXPECT_EQ(LinkChange::decode(link.encode()), link);
    }
    // The second text holds a comma of its own, which must stay in the text: only the first comma
    // separates it from the result.
    for (const MailReport& report :
         {MailReport{true, "a-b.eml"}, MailReport{false, "no such file, or worse"}})
        EXPECT_EQ(MailReport::decode(report.encode()), report);
    const FirmwarePackages packages{{"VanFW_1.0.8.zip", "LEFT_0123.zip"}};
    EXPECT_EQ(FirmwarePackages::decode(packages.encode()), packages);

    const std::vector<ScanEntry> devices{{"VanPM_0001", -61, "uid-1", "b"},
                                         {"HR strap", -72.5, "uid-2", "h"}};
    const std::string table = ScanList::encode(devices);
    // The 60 characters are the opening bracket, the whole first entry and the comma after it.
    // They fix the order of the members, which a default nlohmann object would sort with dType
    // first.
    EXPECT_EQ(table.substr(0, 60),
              R"([{"name":"VanPM_0001","rssi":-61,"uid":"uid-1","dType":"b"},)");
    const auto list = ScanList::decode(table);
    ASSERT_TRUE(list);
    // Checked before the loop, which indexes the list by the number of devices.
    ASSERT_EQ(list->entries.size(), 2u);
    for (std::size_t i = 0; i < devices.size(); ++i)
        EXPECT_EQ(ScanEntry::decode(list->entries[i]), devices[i]);
}

}  // namespace
}  // namespace sw
