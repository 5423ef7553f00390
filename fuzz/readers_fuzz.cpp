// The settings document's readers against the full decode. Each fast reader either reads a
// text to the very document the full decode gives (every member, every ride's bytes and the
// overview read from them) or passes it on; none takes a text the full decode refuses. Then
// load, save and load again keeps every ride and member, and a second save writes the same
// bytes as the first.
//
// An input whose first byte is even is the text itself. An odd first byte makes the text an
// app-written document instead, of 1 to 40 rides and some members the app does not know,
// drawn from the next bytes, and the rest of the input edits its bytes: each three bytes put
// one byte at a place, so that the readers meet what an app wrote and then a tool changed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/documentreader.h"
#include "core/storedrides.h"
#include "fuzzcore.h"

namespace sw::fuzz {
namespace {

using Doc = std::optional<SettingsDocument>;

// Reads `n` bytes of the input as a number, fewer when it ends first.
std::uint32_t take(std::string_view& input, int n) {
    std::uint32_t value = 0;
    for (; n > 0 && !input.empty(); --n) {
        value = value << 8 | static_cast<unsigned char>(input.front());
        input.remove_prefix(1);
    }
    return value;
}

// A ride record as the app stores one, its figures drawn by `random`; now and then a member
// a later version might add.
nlohmann::json rideRecord(std::mt19937& random, int i) {
    std::uniform_real_distribution<double> figure(0, 400);
    std::uniform_int_distribution<int> small(0, 200);
    nlohmann::json ride = {{"FTP", small(random)},
                           {"IntensityFactor", figure(random) / 400},
                           {"NormalizedPower", figure(random)},
                           {"TrainingStressScore", figure(random)},
                           {"avgCadence", small(random)},
                           {"avgHR", small(random)},
                           {"avgPower", figure(random)},
                           {"avgSpeed", figure(random) / 10},
                           {"avgSpeedMoving", figure(random) / 10},
                           {"cal", figure(random)},
                           {"date", "202603" + std::to_string(10 + i % 18) + "093012"},
                           {"dateTable",
                            {{"day", 1 + i % 28},
                             {"hour", 9},
                             {"isdst", false},
                             {"min", 30},
                             {"month", 3},
                             {"sec", 12},
                             {"wday", 1},
                             {"yday", 60},
                             {"year", 2026}}},
                           {"distance", figure(random) / 7},
                           {"maxCadence", small(random)},
                           {"maxHR", small(random)},
                           {"maxPower", small(random) * 4},
                           {"maxSpeed", figure(random) / 7},
                           {"pasueTime", small(random)},
                           {"pedalBalance", figure(random) / 8},
                           {"time", small(random) * 30}};
    if (random() % 4 == 0) ride["laterVersion"] = {{"zones", {1, 2.5, "three"}}, {"on", true}};
    return ride;
}

std::string appWritten(std::string_view& input) {
    std::mt19937 random(take(input, 4));
    SettingsDocument doc = {
        {"name", "Rider"}, {"height", 175},  {"weight", "72"}, {"gender", ""},  {"birth", ""},
        {"FTP", 250},      {"firstOpen", 0}, {"circum", 2096}, {"cirIndex", 1}, {"switchKmMi", 1},
        {"switchCM", 1},   {"switchKG", 1},  {"_language", 2}};
    if (random() % 2) doc.set("laterVersion", {{"a", {1, 2, nullptr}}, {"b", "text"}});
    for (const char* list : {"myRecord", "myTrainRecord"}) {
        nlohmann::json rides = nlohmann::json::array();
        for (int i = 0, n = 1 + static_cast<int>(random() % 40); i < n; ++i)
            rides.push_back(rideRecord(random, i));
        doc.set(list, rides);
    }
    std::string text = doc.encode();
    while (input.size() >= 3) {
        const std::uint32_t at = take(input, 2);
        text[at % text.size()] = static_cast<char>(take(input, 1));
    }
    return text;
}

bool sameOverview(const StoredRide& a, const StoredRide& b) {
    return a.start == b.start && a.date == b.date && a.distance == b.distance && a.time == b.time &&
           a.avgPower == b.avgPower;
}

// `read` is the document `full` is, down to each ride's overview.
void requireSame(const Doc& read, const Doc& full, const char* reader) {
    const std::string which = reader;
    require(full.has_value(), "the " + which + " reader took a text the full decode refuses");
    require(read->toJson() == full->toJson(), "the " + which + " reader read other values");
    require(read->encode() == full->encode(), "the " + which + " reader's document saves apart");
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        const StoredRideList* mine = read->rides(kind);
        const StoredRideList* theirs = full->rides(kind);
        require((mine == nullptr) == (theirs == nullptr), "the " + which + " reader's lists");
        if (!mine) continue;
        for (std::size_t i = 0; i < mine->size(); ++i)
            require(sameOverview((*mine)[i], (*theirs)[i]),
                    "the " + which + " reader read another overview of ride " + std::to_string(i));
    }
}

std::string textOf(std::string_view input) {
    if (input.empty()) return {};
    const bool generated = input.front() % 2 != 0;
    input.remove_prefix(1);
    return generated ? appWritten(input) : std::string(input);
}

void run(std::string_view input) {
    const std::string text = textOf(input);
    const Doc full = readSettingsDocument(DocumentReader::Full, text);
    if (const Doc encoded = readSettingsDocument(DocumentReader::Encoded, text))
        requireSame(encoded, full, "encoded");
    if (const Doc fast = readSettingsDocument(DocumentReader::Fast, text))
        requireSame(fast, full, "fast");
    const Doc loaded = readSettingsDocument(text);
    require(loaded.has_value() == full.has_value(), "the readers refuse what the decode takes");
    if (!loaded) return;
    requireSame(loaded, full, "first");

    const std::string saved = loaded->encode();
    const Doc again = readSettingsDocument(saved);
    require(again.has_value(), "a saved document does not load");
    requireSame(again, full, "reloaded");
    require(again->encode() == saved, "a second save writes other bytes");
}

}  // namespace
}  // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
