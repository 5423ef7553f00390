// The bytes of "qwerty" are a contract: a document loaded and saved again is written exactly
// as the library's decoder and the document encoder wrote it before the stored rides kept
// their own bytes. The fixture `qwerty-varied.saved` was written by that encoder from
// `qwerty-varied.json` (unknown members at every level, odd number forms, unicode, escapes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "core/documentreader.h"
#include "core/jsonencoder.h"
#include "core/outsidejson.h"
#include "core/ridelists.h"
#include "core/settings.h"
#include "core/storedrides.h"
#include "corefixture.h"
#include "ridefixture.h"

namespace sw {
namespace {

const std::string kVaried = corefx::readText(SW_TEST_DATA "/qwerty-varied.json");
const std::string kSaved = corefx::readText(SW_TEST_DATA "/qwerty-varied.saved");

TEST(DocumentBytes, AVariedDocumentIsSavedAsTheEncoderAlwaysWroteIt) {
    corefx::CoreHarness h;
    for (const std::string* text : {&kVaried, &kSaved}) {
        std::filesystem::remove(h.dir.file("qwerty"));
        { std::ofstream(h.dir.file("qwerty"), std::ios::binary) << *text; }
        h.state = AppState{};
        const SettingsLoadResult loaded = loadSettings(h.ctx, "en_US", "20260302100000");
        ASSERT_FALSE(loaded.created);
        ASSERT_TRUE(saveSettings(h.ctx));
        // The encoder's own output reads back as a document it writes the same.
        EXPECT_EQ(corefx::readText(h.dir.file("qwerty")), kSaved);
        EXPECT_EQ(h.state.decoded, nlohmann::json::parse(*text)) << "the same document in memory";
    }
    // Saved once, the rides are views into the text they were read from.
    const StoredRideList& rides = *h.state.decoded.rides(RideKind::PowerMeter);
    for (const StoredRide& ride : rides.rides()) EXPECT_EQ(ride.owner, rides[0].owner);

    // The same content put together in memory is written the same.
    const nlohmann::json content = nlohmann::json::parse(kVaried);
    EXPECT_EQ(SettingsDocument(content).encode(), kSaved);
}

TEST(DocumentBytes, StoredRidesReadAsTheLibrarysRecordsRead) {
    ridefx::ScopedTimeZone zone("Europe/Berlin");
    const nlohmann::json whole = nlohmann::json::parse(kVaried);
    const auto doc = readSettingsDocument(kVaried);
    ASSERT_TRUE(doc);
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        const nlohmann::json& list = whole.at(rideListField(kind));
        const std::vector<RideRecord> read = rideRecords(*doc, kind);
        ASSERT_EQ(read.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(list[i].dump());
            const RideRecord expected = RideRecord::fromJson(list[i]);
            EXPECT_EQ(read[i].toJson(), expected.toJson());
            EXPECT_EQ(read[i].unknown, expected.unknown);
            // The index the history's rows are made from, without decoding the record.
            const StoredRide& index = (*doc->rides(kind))[i];
            EXPECT_EQ(index.start, rideStart(expected));
            EXPECT_EQ(std::tie(index.date, index.time, index.distance, index.avgSpeed),
                      std::tie(expected.date, expected.time, expected.distance, expected.avgSpeed));
        }
    }
}

// Every reader on its own reads a text to the document the full decode gives, the rides'
// overviews included, or passes it on; none takes a text the full decode refuses.
void expectReadAsTheFullDecode(const std::string& text) {
    const auto full = readSettingsDocument(DocumentReader::Full, text);
    for (const DocumentReader reader : {DocumentReader::Encoded, DocumentReader::Fast}) {
        SCOPED_TRACE(reader == DocumentReader::Encoded ? "encoded" : "fast");
        const auto read = readSettingsDocument(reader, text);
        if (!read) continue;
        ASSERT_TRUE(full) << "a text the full decode refuses";
        EXPECT_EQ(read->encode(), full->encode());
        for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
            if (!full->rides(kind)) continue;
            ASSERT_TRUE(read->rides(kind));
            for (std::size_t i = 0; i < full->rides(kind)->size(); ++i) {
                const StoredRide& a = (*read->rides(kind))[i];
                const StoredRide& b = (*full->rides(kind))[i];
                EXPECT_EQ(a.avgPower, b.avgPower);
                EXPECT_EQ(a.time, b.time);
                EXPECT_EQ(a.start, b.start);
            }
        }
    }
}

TEST(DocumentBytes, EveryReaderReadsAsTheFullDecodeOrPassesTheTextOn) {
    using namespace std::string_literals;
    const std::string cases[] = {
        // More than 19 significant digits.
        R"({"myRecord":[{"":20.30000000000004025}]})",
        R"({"myRecord":[{"avgPower":150.00000000000000000001,"time":3600.0000000000000000001}]})",
        // Not JSON.
        R"({"myRecord":[09]})",
        R"({"myRecord":[1x]})",
        R"({"myRecord":[truex]})",
        R"({"myRecord":[nullnull]})",
        "{\"\":9\0}"s,
        R"({"":"":}})",
        "{\"name\":\xEF\xBB\xBF" "9}",
        "{\"myRecord\":[\xEF\xBB\xBF{\"time\":1}]}",
        "{\"myRecord\":[{\"time\":\xEF\xBB\xBF" "1}]}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        expectReadAsTheFullDecode(text);
    }
}

TEST(DocumentBytes, TextsTheFastReaderLeavesAloneReadAsBefore) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string deep = nested(600);
    const std::string cases[] = {
        R"({"name":"a","FTP":1,"myRecord":[]})",             // keys out of order
        R"({"myRecord":[{"time":1,"date":"b"}]})",           // a record's keys
        R"({"myRecord":[{"date":"a","date":"b"}]})",         // a repeated key
        R"({"name":"a","name":"b"})",                        // top level
        R"({"myRecord":[{"date":"1"}],"myRecord":"gone"})",  // a list replaced
        R"({"myRecord":"gone","myRecord":[{"date":"1"}]})",  // and back
        R"({"myRecord":[{"date":"\ud800"}]})",               // half a pair
        R"({"myRecord":[{"date":"\u00e9"}]})",               // an escape
        R"({"na\u006de":"a"})",                              // an escaped key
        R"({"\udc00":1})",                                   // half a pair in a key
        R"({"myRecord":[{"time":-0}]})",                     // an integer zero
        R"({"myRecord":[{"time":18446744073709551616}]})",   // past 64 bits
        R"({"myRecord":[{"time":-9223372036854775809}]})",   // below them
        R"({"myRecord":[{"time":1e400}]})",                  // infinite
        R"({"myRecord":[{"time":1}]} x)",                    // trailing text
        "\xEF\xBB\xBF{\"name\":\"bom\"}",                    // a byte-order mark
        R"({"myRecord":[{"date":"\u0000"}]})",               // a NUL
        R"({"name":"a)",                                     // cut short
        "[]", "", R"({"a":)" + deep + "}",
        // In a ride, as deep as a document may nest and one past it.
        R"({"myRecord":[{"a":)" + nested(kMaxJsonDepth - 3) + "}]}",
        R"({"myRecord":[{"a":)" + nested(kMaxJsonDepth - 2) + "}]}",
        R"({"myRecord":[{"a":)" + nested(kMaxJsonDepth - 3) + R"(,"b":1.50}]})",
        R"({"myRecord":[{"a":)" + nested(kMaxJsonDepth - 2) + R"(,"b":1.50}]})",
        R"({"a":)" + nested(kMaxJsonDepth - 1) + "}", R"({"a":)" + nested(kMaxJsonDepth) + "}",
        R"({"myRecord":[{"date":"1", "time":1.50}],"name":"Zoë"})",  // a ride re-encoded
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        expectReadAsTheFullDecode(text);
        const nlohmann::json before = parseOutsideJson(text);
        const auto read = readSettingsDocument(text);
        if (before.is_discarded() || !before.is_object()) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(read->encode(), encodeJson(before));
    }
}

}  // namespace
}  // namespace sw
