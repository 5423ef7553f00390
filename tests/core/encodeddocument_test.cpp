#include "core/encodeddocument.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/documentreader.h"
#include "core/jsonencoder.h"
#include "core/outsidejson.h"
#include "core/ridelists.h"
#include "core/storedrides.h"
#include "ridefixture.h"

namespace sw {
namespace {

// `bytes` as a document text: a NUL and the parser's padding after it.
std::string padded(const std::string& bytes) {
    return paddedString(bytes);
}

// Whether the reader keeps `number` as it is: exactly when the library's value of it, encoded,
// gives it back, as the full reader's comparison decided before. An integer past 64 bits,
// which the decoders read differently, is left to the library.
bool encodedAsItIs(const std::string& number) {
    const nlohmann::json value = nlohmann::json::parse(number, nullptr, false);
    const bool integerText = number.find_first_of(".eE") == std::string::npos;
    return !value.is_discarded() && !(integerText && value.is_number_float()) &&
           encodeJson(value) == number;
}

TEST(EncodedDocument, NumbersAreKeptExactlyWhenTheEncoderWritesThem) {
    std::vector<std::string> numbers = {
        "0",
        "-1",
        "15",
        "15.0",
        "1.50",
        "0.5",
        "0.001",
        "0.0001",
        "1e-04",
        "1e+20",
        "1e20",
        "1E+20",
        "100000",
        "1e+05",
        "-0",
        "-0.0",
        "01",
        "1.",
        ".5",
        "+1",
        "1e400",
        "123456789012345.6",
        "1234567890123456.7",
        "0.1234567890123456",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "182.11",
        "31.4159",
        "4.9e-324",
        "1.7976931348623157e+308",
        "2.5e-05",
    };
    // Doubles of every magnitude as to_chars writes them, and the same with a zero added.
    std::mt19937_64 random(14);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                        std::uniform_int_distribution<int>(-40, 70)(random));
        const double rounded = std::round(value * 1e4) / 1e4;
        for (const double x : {value, rounded}) {
            char text[32];
            const std::string written(text, std::to_chars(text, text + sizeof text, x).ptr);
            numbers.push_back(written);
            if (written.find('.') != std::string::npos && written.find('e') == std::string::npos)
                numbers.push_back(written + "0");
        }
    }
    for (const std::string& number : numbers) {
        const std::string text = padded("{\"avgPower\":" + number + "}");
        StoredRide ride;
        const char* end = readEncodedRide(text.data(), 8, ride);
        ASSERT_EQ(end != nullptr, encodedAsItIs(number)) << number;
        if (end) {
            EXPECT_EQ(end, text.data() + text.size()) << number;
            EXPECT_EQ(ride.avgPower, nlohmann::json::parse(number).get<double>()) << number;
        }
        // The same after a ride of the same keys, which is read against that one's layout.
        const auto doc = readEncodedDocument(std::make_shared<const std::string>(
            padded("{\"myRecord\":[{\"avgPower\":1},{\"avgPower\":" + number + "}]}")));
        ASSERT_EQ(doc.has_value(), end != nullptr) << number;
        if (doc) {
            EXPECT_EQ((*doc->rides(RideKind::PowerMeter))[1].avgPower, ride.avgPower);
        }
    }
}

TEST(EncodedDocument, OnlyRecordsAsTheEncoderWritesThemAreTaken) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {R"({"a":[1,{"b":null}],"c":{},"d":[],"date":"x","e":true,"f":false})", true},
        {R"({"date":"a","date":"b"})", false},  // a repeated key
        {R"({"time":1,"date":"b"})", false},    // keys out of order
        {R"({"date": "b"})", false},            // a blank
        {R"({"date":"b"} )", true},             // what follows is the list's
        {R"({"date":"\u00e9"})", false},        // an escape
        {R"({"date":"a\/b"})", false},          // one the encoder does not write
        {"{\"date\":\"\xc3\xa9\"}", false},     // beyond ASCII
        {"{\"date\":\"a\tb\"}", false},         // a control byte
        {R"({"date":"b")", false},              // cut short
        {R"({"a":tru})", false},
        {R"({"a":[1,]})", false},
        {R"([1])", true},  // no record, kept all the same
        {R"("a\"b")", false},
        {R"({"a":[[[[[[[1]]]]]]]})", true},     // eight levels, as deep as allowed
        {R"({"a":[[[[[[[[1]]]]]]]]})", false},  // nine
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = padded(c.text);
        StoredRide ride;
        EXPECT_EQ(readEncodedRide(text.data(), 8, ride) != nullptr, c.taken);
    }
}

// A record after one of the same keys is read against that one's layout: it is taken exactly
// when it would be taken alone.
TEST(EncodedDocument, ARecordLaidOutAsTheOneBeforeIsTakenAsItIsAlone) {
    const std::string first = R"({"a":[1],"dateTable":{"day":1},"time":1})";
    const struct {
        std::string text;
        bool taken;
    } cases[] = {
        {first, true},
        {R"({"a":[1,2],"dateTable":{"day":"1"},"time":"1"})", true},  // values of other forms
        {R"({"a":[1],"dateTable":{"day":1},"time":-0})", false},
        {R"({"a":[1],"dateTable":{"day":1},"time":1.50})", false},
        {R"({"a":[1],"dateTable":{"day":01},"time":1})", false},
        {R"({"a":[1,],"dateTable":{"day":1},"time":1})", false},
        {R"({"a":[1],"dateTable":{"day":"\u0031"},"time":1})", false},
        {R"({"a":[1],"dateTable":{"day":1},"time":1 })", false},
        {R"({"a":[1],"dateTable":{"day":1},"time":1,"time":2})", false},
        {R"({"a":[1],"dateTable":{"day":1},"time":1,"u":2})", true},
        {R"({"a":[1],"dateTable":{"day":1}})", true},
        {R"({"a":[1],"dateTable":{"day":1},"time":1)", false},  // the list's end follows
        {"{\"a\":" + std::string(kMaxJsonDepth - 3, '[') + std::string(kMaxJsonDepth - 3, ']') +
             R"(,"dateTable":{"day":1},"time":1})",
         true},  // as deep as a document allows
        {"{\"a\":" + std::string(kMaxJsonDepth - 2, '[') + std::string(kMaxJsonDepth - 2, ']') +
             R"(,"dateTable":{"day":1},"time":1})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string alone = padded(c.text);
        StoredRide expected;
        ASSERT_EQ(readEncodedRide(alone.data(), kMaxJsonDepth - 2, expected) != nullptr, c.taken);
        const auto doc = readEncodedDocument(std::make_shared<const std::string>(
            padded("{\"myRecord\":[" + first + "," + c.text + "]}")));
        ASSERT_EQ(doc.has_value(), c.taken);
        if (!doc) continue;
        const StoredRide& ride = (*doc->rides(RideKind::PowerMeter))[1];
        EXPECT_EQ(ride.bytes, c.text);
        EXPECT_EQ(ride.time, expected.time);
        EXPECT_EQ(ride.start, expected.start);
    }
}

// Rides of every odd form, encoded as the encoder writes them: each keeps its bytes in the
// text and has the start and figures the library's record gives.
TEST(EncodedDocument, RidesReadAsTheLibrarysRecordsRead) {
    ridefx::ScopedTimeZone zone("Europe/Berlin");
    nlohmann::json table = toJson(ridefx::at(2026, 3, 29, 2, 30, 0));         // in the gap
    nlohmann::json withoutFlag = toJson(ridefx::at(2026, 10, 25, 2, 30, 0));  // in the fold
    withoutFlag.erase("isdst");
    nlohmann::json partial = toJson(ridefx::at(2020, 1, 1, 0, 0, 0));
    partial.erase("day");
    nlohmann::json textual = toJson(ridefx::at(2024, 7, 1, 8, 0, 0));
    textual["year"] = "2024";
    const nlohmann::json list = {
        {{"dateTable", toJson(ridefx::at(2026, 3, 1, 9, 30, 12))},
         {"date", "20260301093012"},
         {"distance", 31.4159},
         {"time", 3600},
         {"avgPower", 182.11},
         {"avgSpeed", 31.3},
         {"zUnknown", {{"a", {1, 2.5, "x", nullptr}}}}},
        {{"dateTable", table}, {"date", 20260329023000}, {"distance", "12.5"}, {"time", -1e20}},
        {{"dateTable", withoutFlag}, {"avgPower", 0.001}, {"avgSpeed", "24"}, {"time", 1.5e-07}},
        {{"dateTable", partial}, {"distance", true}},
        {{"dateTable", textual}, {"date", nullptr}},
        {{"dateTable", "20200101"}},
        nlohmann::json::object(),
        12,
    };
    // Then each record again, after it the same keys with one value of another form (the
    // date table's too), a member more in the middle and one fewer, and the record again: each
    // reads as the first record of its keys does, whatever the one before it was.
    const auto otherForm = [](const nlohmann::json& value) -> nlohmann::json {
        if (value.is_string()) return 7;
        if (value.is_number()) return value.dump();
        return "x";
    };
    nlohmann::json laidOut = list;
    for (const nlohmann::json& ride : list) {
        laidOut.push_back(ride);
        if (!ride.is_object()) continue;
        for (const auto& [key, value] : ride.items()) {
            nlohmann::json changed = ride;
            changed[key] = otherForm(value);
            laidOut.push_back(std::move(changed));
            laidOut.push_back(ride);
        }
        if (ride.contains("dateTable") && ride["dateTable"].is_object()) {
            for (const auto& [key, value] : ride["dateTable"].items()) {
                nlohmann::json changed = ride;
                changed["dateTable"][key] = otherForm(value);
                laidOut.push_back(std::move(changed));
                laidOut.push_back(ride);
            }
        }
        nlohmann::json more = ride, fewer = ride;
        more["e"] = 5;
        if (!fewer.empty()) fewer.erase(fewer.begin());
        laidOut.push_back(std::move(more));
        laidOut.push_back(std::move(fewer));
        laidOut.push_back(ride);
    }
    const std::string text = encodeJson({{"myRecord", laidOut}, {"name", "Zoë"}});
    const auto doc = readEncodedDocument(std::make_shared<const std::string>(padded(text)));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->at("name"), "Zoë");
    const StoredRideList& rides = *doc->rides(RideKind::PowerMeter);
    ASSERT_EQ(rides.size(), laidOut.size());
    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        SCOPED_TRACE(laidOut[i].dump());
        const RideRecord expected = RideRecord::fromJson(laidOut[i]);
        EXPECT_EQ(rides[i].bytes, encodeJson(laidOut[i]));
        EXPECT_EQ(rides[i].owner, rides[0].owner) << "a view into the text";
        EXPECT_EQ(rides[i].start, rideStart(expected));
        EXPECT_EQ(rides[i].distance, expected.distance);
        EXPECT_EQ(rides[i].time, expected.time);
        EXPECT_EQ(rides[i].avgPower, expected.avgPower);
        EXPECT_EQ(rides[i].avgSpeed, expected.avgSpeed);
        EXPECT_EQ(rides[i].date, expected.date);
    }
    // A document that is not all as the encoder writes it is left to the other readers.
    EXPECT_FALSE(readEncodedDocument(std::make_shared<const std::string>(padded(text + " "))));
    EXPECT_TRUE(readSettingsDocument(text + " "));
}

// A long text is read in two halves at once, the later one from a record's start guessed past
// the middle. Wherever the middle falls (between records, in a text or a nested list that looks
// like their border, in the other list) the rides are those of the full decode, and a bad
// record in either half refuses the text as a reading in one go does.
TEST(EncodedDocument, ALongTextReadInTwoHalvesReadsAsInOneGo) {
    const auto ride = [](int i) {
        return nlohmann::json{{"dateTable", toJson(ridefx::at(2026, 3, 1 + i % 28, 9, 30, 12))},
                              {"laps", {{{"a", 1}}, {{"b", 2}}}},
                              {"note", "x},{y"},
                              {"time", 3600 + i}};
    };
    const auto listOf = [&](int count) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < count; ++i) list.push_back(ride(i));
        return list;
    };
    for (const auto& [power, trainer] : {std::pair{6000, 1000}, std::pair{1000, 6000}}) {
        nlohmann::json doc = {{"myRecord", listOf(power)}, {"myTrainRecord", listOf(trainer)}};
        const std::string lists = encodeJson(doc).substr(1);
        ASSERT_GT(lists.size(), std::size_t{1} << 20);
        const auto full = readSettingsDocument(DocumentReader::Full, "{" + lists);
        ASSERT_TRUE(full);
        // The filler before the lists moves the middle across a whole record.
        for (std::size_t filler = 0; filler < encodeJson(ride(0)).size() * 2; filler += 3) {
            SCOPED_TRACE(filler);
            const std::string text = R"({"a":")" + std::string(filler, 'f') + R"(",)" + lists;
            const auto read =
                readEncodedDocument(std::make_shared<const std::string>(padded(text)));
            ASSERT_TRUE(read);
            for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
                const StoredRideList& got = *read->rides(kind);
                const StoredRideList& expected = *full->rides(kind);
                ASSERT_EQ(got.size(), expected.size());
                for (std::size_t i = 0; i < got.size(); ++i) {
                    ASSERT_EQ(got[i].bytes, expected[i].bytes) << i;
                    ASSERT_EQ(got[i].start, expected[i].start) << i;
                    ASSERT_EQ(got[i].time, expected[i].time) << i;
                    ASSERT_EQ(got[i].owner, got[0].owner);
                }
            }
        }
        for (const std::size_t bad : {std::size_t{10}, lists.size() * 3 / 4}) {
            std::string text = "{" + lists;
            const std::size_t at = text.find("\"time\":", bad);
            text.insert(at + 7, "0");  // a leading zero, which the encoder never writes
            EXPECT_FALSE(readEncodedDocument(std::make_shared<const std::string>(padded(text))));
        }
    }
}

}  // namespace
}  // namespace sw
