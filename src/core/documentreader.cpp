#include "core/documentreader.h"

#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "core/encodeddocument.h"
#include "core/jsonkernel.h"
#include "core/outsidejson.h"
#include "core/recordjson.h"
#include "core/storedrides.h"

namespace sw::SW_JSON_KERNEL_NS {

namespace {

namespace od = simdjson::ondemand;

std::size_t slotOf(RideKind kind) {
    return static_cast<std::size_t>(kind);
}

// The raw text of any value, for the library to decode.
bool rawText(od::value value, std::string_view& raw) {
    od::json_type type;
    if (value.type().get(type)) return false;
    if (type == od::json_type::object) {
        od::object object;
        return !value.get_object().get(object) && !object.raw_json().get(raw);
    }
    if (type == od::json_type::array) {
        od::array array;
        return !value.get_array().get(array) && !array.raw_json().get(raw);
    }
    raw = value.raw_json_token();
    return true;
}

// A ride read, its bytes still to be placed: in the text when the text holds them as the
// encoder writes them, else at `offset` in the extra bytes.
struct ReadRide {
    StoredRide ride;
    bool inText = true;
    std::size_t offset = 0, length = 0;
};

// Rides as the encoder wrote them are read for their overview only and keep their bytes in
// the text. Any other ride is decoded whole and encoded again, which recurses once per level:
// the first one has the whole text's depth checked (`depthChecked` says when that is done).
bool readRides(od::array array, const std::shared_ptr<const std::string>& text, std::string& extra,
               std::vector<ReadRide>& rides, bool& depthChecked) {
    const char* end = text->data() + text->size();
    std::string scratch;
    for (auto element : array) {
        od::value value;
        std::string_view token;
        od::json_type type;
        if (std::move(element).get(value)) return false;
        token = value.raw_json_token();
        ReadRide read;
        // Within the document and the list.
        if (const char* stop = readEncodedRide(token.data(), kMaxJsonDepth - 2, read.ride)) {
            read.ride.owner = text;
            read.ride.bytes =
                std::string_view(token.data(), static_cast<std::size_t>(stop - token.data()));
            rides.push_back(std::move(read));
            continue;
        }
        if (!depthChecked && !withinJsonDepth(*text)) return false;
        depthChecked = true;
        if (value.type().get(type)) return false;
        scratch.clear();
        RideRecord record;
        if (type == od::json_type::object) {
            od::object object;
            if (value.get_object().get(object) || !readRideRecord(object, record, scratch))
                return false;
        } else if (!appendCanonicalJson(value, scratch)) {
            return false;
        }
        read = {StoredRide::fromBytes(text, {}, record), true, 0, scratch.size()};
        read.inText = static_cast<std::size_t>(end - token.data()) >= scratch.size() &&
                      std::memcmp(token.data(), scratch.data(), scratch.size()) == 0;
        if (read.inText) {
            read.ride.bytes = std::string_view(token.data(), scratch.size());
        } else {
            read.offset = extra.size();
            extra += scratch;
        }
        rides.push_back(std::move(read));
    }
    return true;
}

// The fast reader; nullopt when the text needs the library's decoder, which also decides
// whether a text too deep for the fast reader is too deep for the app.
std::optional<SettingsDocument> readFast(const std::shared_ptr<const std::string>& text) {
    // The on-demand parser validates only what it reads, and not as the library does (a
    // letter after a number, a byte-order mark before a value): a text the library refuses
    // is left to it.
    if (!nlohmann::json::accept(*text)) return std::nullopt;
    od::parser parser;
    od::document doc;
    od::object top;
    if (parser.iterate(text->data(), text->size(), text->capacity()).get(doc) ||
        doc.get_object().get(top))
        return std::nullopt;
    SettingsDocument out;
    std::string extra;
    std::array<std::optional<std::vector<ReadRide>>, 2> lists;
    bool depthChecked = false;
    for (auto field : top) {
        od::field f;
        std::string_view key;
        od::json_type type;
        if (std::move(field).get(f) || hasUnicodeEscape(f.key().raw()) ||
            f.unescaped_key().get(key))
            return std::nullopt;
        const std::string name(key);
        od::value value = f.value();
        if (value.type().get(type)) return std::nullopt;
        const auto kind = rideKindOf(name);
        if (kind && type == od::json_type::array) {
            od::array array;
            auto& rides = lists[slotOf(*kind)].emplace();
            if (value.get_array().get(array) || !readRides(array, text, extra, rides, depthChecked))
                return std::nullopt;
            continue;
        }
        std::string_view raw;
        // Within the document.
        if (!rawText(value, raw) || !withinJsonDepth(raw, 1)) return std::nullopt;
        nlohmann::json decoded = nlohmann::json::parse(raw, nullptr, false);
        if (decoded.is_discarded()) return std::nullopt;
        // A later member of a name replaces an earlier one, as the library decodes it.
        if (kind) lists[slotOf(*kind)].reset();
        out.set(name, decoded);
    }
    // Anything after the document makes it invalid.
    const char* after = nullptr;
    if (!doc.current_location().get(after)) return std::nullopt;

    const auto extraBytes = std::make_shared<const std::string>(paddedString(extra));
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        if (!lists[slotOf(kind)]) continue;
        std::vector<StoredRide> rides;
        rides.reserve(lists[slotOf(kind)]->size());
        for (ReadRide& read : *lists[slotOf(kind)]) {
            if (!read.inText) {
                read.ride.owner = extraBytes;
                read.ride.bytes = std::string_view(extraBytes->data() + read.offset, read.length);
            }
            rides.push_back(std::move(read.ride));
        }
        out.makeRides(kind, StoredRideList(std::move(rides)));
    }
    return out;
}

std::shared_ptr<const std::string> padded(std::string text) {
    text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    return std::make_shared<const std::string>(std::move(text));
}

std::optional<SettingsDocument> readFull(const std::string& text) {
    nlohmann::json doc = parseOutsideJson(text);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return SettingsDocument(doc);
}

}  // namespace

std::optional<SettingsDocument> readDocument(std::string text) {
    auto shared = padded(std::move(text));
    if (auto encoded = readEncodedDocument(shared)) return encoded;
    if (auto fast = readFast(shared)) return fast;
    return readFull(*shared);
}

std::optional<SettingsDocument> readDocumentBy(DocumentReader reader, std::string text) {
    auto shared = padded(std::move(text));
    switch (reader) {
        case DocumentReader::Encoded:
            return readEncodedDocument(shared);
        case DocumentReader::Fast:
            return readFast(shared);
        case DocumentReader::Full:
            break;
    }
    return readFull(*shared);
}

// The one symbol a kernel's build shows the rest of the app.
[[gnu::visibility("default")]] extern const JsonKernel kernel{
    SIMDJSON_STRINGIFY(SIMDJSON_BUILTIN_IMPLEMENTATION), readDocument, readDocumentBy, readRecord};

}  // namespace sw::SW_JSON_KERNEL_NS
