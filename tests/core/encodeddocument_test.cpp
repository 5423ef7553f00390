#include "core/encodeddocument.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/documentreader.h"
#include "core/jsonencoder.h"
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
         {"zUnknown", {{"a", {1, 2.5, "x", nullptr}}}}},
        {{"dateTable", table}, {"date", 20260329023000}, {"distance", "12.5"}, {"time", -1e20}},
        {{"dateTable", withoutFlag}, {"avgPower", 0.001}, {"time", 1.5e-07}},
        {{"dateTable", partial}, {"distance", true}},
        {{"dateTable", textual}, {"date", nullptr}},
        {{"dateTable", "20200101"}},
        nlohmann::json::object(),
        12,
    };
    const std::string text = encodeJson({{"myRecord", list}, {"name", "Zoë"}});
    const auto doc = readEncodedDocument(std::make_shared<const std::string>(padded(text)));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->at("name"), "Zoë");
    const StoredRideList& rides = *doc->rides(RideKind::PowerMeter);
    ASSERT_EQ(rides.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].dump());
        const RideRecord expected = RideRecord::fromJson(list[i]);
        EXPECT_EQ(rides[i].bytes, encodeJson(list[i]));
        EXPECT_EQ(rides[i].owner, rides[0].owner) << "a view into the text";
        EXPECT_EQ(rides[i].start, rideStart(expected));
        EXPECT_EQ(rides[i].distance, expected.distance);
        EXPECT_EQ(rides[i].time, expected.time);
        EXPECT_EQ(rides[i].avgPower, expected.avgPower);
        EXPECT_EQ(rides[i].date, expected.date);
    }
    // A document that is not all as the encoder writes it is left to the other readers.
    EXPECT_FALSE(readEncodedDocument(std::make_shared<const std::string>(padded(text + " "))));
    EXPECT_TRUE(readSettingsDocument(text + " "));
}

}  // namespace
}  // namespace sw
