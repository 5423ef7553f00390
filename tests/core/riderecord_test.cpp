/*
 * Tests how a stored JSON record becomes a `RideRecord` and is written back. Members the record
 * understands go into its fields, while unknown members and an unreadable date table are held and
 * written out again, so loading and saving does not lose them. Wrong-typed values read as zero or
 * as an empty text, without an exception. The workout name is checked through `fromJson` and
 * through the JSON kernels, which must give the same result.
 */
#include "core/riderecord.h"

#include <gtest/gtest.h>

#include "core/jsonencoder.h"
#include "core/jsonkernel.h"

namespace sw {
namespace {

// A record as a ride of 2016-01-05 13:20 stores it, with its members in encoded order.
constexpr const char* kStored =
    R"({"FTP":200,"IntensityFactor":0.91,"NormalizedPower":182.11,"TrainingStressScore":82.91,)"
    R"("avgCadence":88.25,"avgHR":131.5,"avgPower":150,"avgSpeed":25,"avgSpeedMoving":26.5,)"
    R"("cal":129.06,"date":"20160105132000","dateTable":{"day":5,"hour":13,"isdst":false,)"
    R"("min":20,"month":1,"sec":0,"wday":3,"yday":5,"year":2016},"distance":25.37,)"
    R"("maxCadence":112,"maxHR":171,"maxPower":402,"maxSpeed":48.3,"pasueTime":65,)"
    R"("pedalBalance":52.5,"time":3725})";

TEST(RideRecord, ReadsAndWritesAStoredRecordUnchanged) {
    const RideRecord r = RideRecord::fromJson(nlohmann::json::parse(kStored));
    ASSERT_TRUE(r.dateTable.has_value());
    EXPECT_EQ(r.dateTable->year, 2016);
    EXPECT_EQ(r.dateTable->yday, 5);
    EXPECT_TRUE(r.dstStored);
    EXPECT_EQ(r.date, "20160105132000");
    EXPECT_EQ(r.time, 3725);
    EXPECT_EQ(r.pasueTime, 65);
    EXPECT_EQ(r.NormalizedPower, 182.11);
    EXPECT_EQ(r.pedalBalance, 52.5);
    EXPECT_EQ(r.cal, 129.06);
    // Whole values go back as integers (3725, not 3725.0): the same bytes.
    EXPECT_EQ(encodeJson(r.toJson()), kStored);
}

TEST(RideRecord, MissingOrWrongTypedMembersReadAsZero) {
    // `time` and `date` are the values expected after reading, not the ones stored. A text made of
    // digits still counts as a number, so "3600" gives 3600, while "soon" gives 0.
    struct Case {
        const char* what;
        nlohmann::json stored;
        double time;
        std::string date;
    };
    const Case cases[] = {
        {"missing", nlohmann::json::object(), 0, ""},
        {"a numeric text", {{"time", "3600"}, {"date", "20240101000000"}}, 3600, "20240101000000"},
        {"a word", {{"time", "soon"}}, 0, ""},
        {"a list", {{"time", {1, 2}}, {"date", {1}}}, 0, ""},
        {"null", {{"time", nullptr}}, 0, ""},
        // An old document that stored the stamp as a number still names its file.
        {"a date as a number", {{"date", 20190314162205.0}}, 0, "20190314162205"},
        {"not an object", nlohmann::json::array({1, 2}), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RideRecord r;
        ASSERT_NO_THROW(r = RideRecord::fromJson(c.stored));
        EXPECT_EQ(r.time, c.time);
        EXPECT_EQ(r.avgPower, 0);
        EXPECT_EQ(r.date, c.date);
        EXPECT_FALSE(r.dateTable.has_value());
    }
}

TEST(RideRecord, KeepsWhatItCannotReadAndWritesItBack) {
    const nlohmann::json stored = {
        {"date", "20240101000000"},
        {"time", 60},
        {"route", {{"name", "lake loop"}}},                           // a member of a later version
        {"dateTable", {{"year", "2024"}, {"month", 1}, {"day", 1}}},  // year not a number
    };
    // The year is a text, so the table as a whole is refused even though its month and day are
    // readable. It must still be written back exactly as it came.
    const RideRecord r = RideRecord::fromJson(stored);
    EXPECT_FALSE(r.dateTable.has_value()) << "no overview can place it";
    const nlohmann::json back = r.toJson();
    EXPECT_EQ(back["route"], stored["route"]);
    EXPECT_EQ(back["dateTable"], stored["dateTable"]);
    EXPECT_EQ(back["time"], 60);
}

TEST(RideRecord, DateTableWithoutItsOwnDaylightFlagGetsNoneWrittenBack) {
    const nlohmann::json table = {{"year", 2024}, {"month", 6}, {"day", 1}};
    const RideRecord r = RideRecord::fromJson({{"dateTable", table}});
    ASSERT_TRUE(r.dateTable.has_value());
    // `dstStored` records whether the table had an `isdst` member at all. Without it, a flag that
    // was missing and one stored as false would look the same, and writing the record back would
    // add a member.
    EXPECT_FALSE(r.dstStored);
    EXPECT_FALSE(r.toJson()["dateTable"].contains("isdst"));
    EXPECT_TRUE(RideRecord::fromJson(
                    {{"dateTable", {{"year", 2024}, {"month", 6}, {"day", 1}, {"isdst", true}}}})
                    .dstStored);
}

TEST(RideRecord, NonFiniteFiguresAreWrittenAsZero) {
    RideRecord r;
    r.avgPower = std::numeric_limits<double>::infinity();
    r.cal = std::nan("");
    // JSON has no way to write infinity or NaN, so `toJson` has to replace them before the text is
    // made. The dump is "0" and not "0.0", as for other whole values.
    const nlohmann::json j = r.toJson();
    EXPECT_EQ(j["avgPower"].dump(), "0");
    EXPECT_EQ(j["cal"].dump(), "0");
}

TEST(RideRecord, NamesItsSampleFileByTheDate) {
    RideRecord r;
    EXPECT_EQ(r.sampleFileName(), "") << "no date, no file";
    r.date = "20190314162205";
    EXPECT_EQ(r.sampleFileName(), "20190314162205.csv");
}

TEST(RideRecord, RecognisesALoneRecord) {
    EXPECT_TRUE(RideRecord::looksLikeRecord({{"date", "A"}}));
    EXPECT_TRUE(RideRecord::looksLikeRecord({{"dateTable", nlohmann::json::object()}}));
    // Here `date` sits one level down, under a numbered key: this is a map of records and must not
    // be taken for a single one.
    EXPECT_FALSE(RideRecord::looksLikeRecord({{"1", {{"date", "A"}}}}));
    EXPECT_FALSE(RideRecord::looksLikeRecord("date"));
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// A ride of a workout plan carries its name; whichever reader meets it, the name reads back
// and the bytes written stay the same. Another type there is kept as it came.
TEST(RideRecord, WorkoutNameReadsBackFromEitherReader) {
    // The member goes in just before the closing brace. "workoutName" sorts after "time", the last
    // member of `kStored`, so this is also where the encoder puts it and the bytes can be
    // compared.
    const std::string withName = std::string(kStored).insert(
        std::string(kStored).size() - 1, R"(,"workoutName":"2 × 20 min sweet spot")");
    // The readers look up to 64 bytes past the end.
    std::string padded = withName;
    padded.reserve(withName.size() + 64);
    for (const JsonKernel* kernel : jsonKernels()) {
        RideRecord read;
        // The capacity is passed along with the text to tell the reader how much memory it may
        // look at, which is why the spare room is reserved first.
        ASSERT_TRUE(kernel->readRecord(padded, padded.capacity(), read));
        EXPECT_EQ(read.workoutName, "2 × 20 min sweet spot");
        EXPECT_EQ(encodeJson(read.toJson()), withName);
    }
    const RideRecord parsed = RideRecord::fromJson(nlohmann::json::parse(withName));
    EXPECT_EQ(parsed.workoutName, "2 × 20 min sweet spot");
    EXPECT_EQ(encodeJson(parsed.toJson()), withName);

    EXPECT_FALSE(RideRecord::fromJson(nlohmann::json::parse(kStored)).workoutName);
    // A number is no name, so the field stays empty, yet the 5 is kept for writing back.
    const RideRecord other = RideRecord::fromJson(nlohmann::json{{"workoutName", 5}});
    EXPECT_FALSE(other.workoutName);
    EXPECT_EQ(other.toJson()["workoutName"], 5);
}

}  // namespace
}  // namespace sw
