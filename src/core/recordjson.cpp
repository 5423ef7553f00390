/*
 * Decodes a ride record in one forward pass of simdjson's on-demand parser, writing canonical JSON
 * to `out` while it fills a RideRecord. readRecord opens the document, readRideRecord walks its
 * members through appendObject, and appendValue encodes a value and hands back its scalar. A
 * member without a field of its own is rebuilt from the piece of `out` just written. False means
 * the text is invalid or in a form left to the other decoder; `out` and the record may then be
 * half filled.
 */
#include "core/recordjson.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/jsonencoder.h"
#include "core/recordmembers.h"

namespace sw::SW_JSON_KERNEL_NS {

namespace {

namespace od = simdjson::ondemand;

// Judges the spelling, not the value: "12" and "-0" are integers, "1e3" and "2.0" are not.
bool isIntegerToken(std::string_view token) {
    return token.find_first_of(".eE") == std::string_view::npos;
}

bool appendNumber(od::value& value, std::string& out, Scalar& scalar) {
    std::string_view token;
    od::number number;
    token = value.raw_json_token();
    if (value.get_number().get(number)) return false;
    switch (number.get_number_type()) {
        case od::number_type::signed_integer:
            appendJsonNumber(out, number.get_int64());
            break;
        case od::number_type::unsigned_integer:
            appendJsonNumber(out, number.get_uint64());
            break;
        case od::number_type::floating_point_number: {
            // "-0" and integers past 64 bits are integers to the other decoder.
            if (isIntegerToken(token)) return false;
            // Read from the text, rounded as the library rounds it: the parser reads numbers
            // of more than 19 digits wrongly.
            double value = 0;
            // The raw token can carry the white space that follows it, so "1.5 " is cut to "1.5";
            // from_chars must then end exactly at the token's end.
            token = token.substr(0, token.find_last_not_of(" \t\n\r") + 1);
            const auto [end, error] = std::from_chars(token.begin(), token.end(), value);
            if (error != std::errc{} || end != token.end()) return false;
            appendJsonNumber(out, value);
            scalar.kind = Scalar::Kind::Number;
            scalar.number = value;
            return true;
        }
    }
    scalar.kind = Scalar::Kind::Number;
    // `out` got the integer itself, while the scalar is a double: 9007199254740993 becomes
    // 9007199254740992 here.
    scalar.number = number.as_double();
    return true;
}

bool appendValue(od::value value, std::string& out, Scalar& scalar);

// An object with its keys in strictly increasing order, each member through `member`.
template <typename Member>
bool appendObject(od::object object, std::string& out, Member&& member) {
    out += '{';
    std::string_view previous;
    bool first = true;
    for (auto field : object) {
        od::field f;
        std::string_view key;
        if (std::move(field).get(f) || hasUnicodeEscape(f.key().raw()) ||
            f.unescaped_key().get(key))
            return false;
        // nlohmann::json holds keys sorted and unique, so members can be streamed out only when
        // they arrive that way: "a", "b" passes, while "b", "a" and a repeated "a" are refused.
        if (!first && !(previous < key)) return false;
        if (!first) out += ',';
        first = false;
        previous = key;
        appendJsonString(out, key);
        out += ':';
        if (!member(key, f.value())) return false;
    }
    out += '}';
    return true;
}

// Sets `scalar` for numbers, texts and booleans only. Objects, arrays and null leave it as passed,
// so callers hand in a fresh one. Nested values come back here through appendCanonicalJson, one
// recursion per level.
bool appendValue(od::value value, std::string& out, Scalar& scalar) {
    od::json_type type;
    if (value.type().get(type)) return false;
    switch (type) {
        case od::json_type::object: {
            od::object object;
            if (value.get_object().get(object)) return false;
            return appendObject(object, out, [&](std::string_view, od::value member) {
                return appendCanonicalJson(member, out);
            });
        }
        case od::json_type::array: {
            od::array array;
            if (value.get_array().get(array)) return false;
            out += '[';
            bool first = true;
            for (auto element : array) {
                od::value v;
                if (std::move(element).get(v)) return false;
                if (!first) out += ',';
                first = false;
                if (!appendCanonicalJson(v, out)) return false;
            }
            out += ']';
            return true;
        }
        case od::json_type::number:
            return appendNumber(value, out, scalar);
        case od::json_type::string: {
            std::string_view token;
            token = value.raw_json_token();
            // The token starts at the opening quote, which hasUnicodeEscape must not see, as it
            // would take it for the end.
            if (hasUnicodeEscape(token.data() + 1) || value.get_string().get(scalar.text))
                return false;
            scalar.kind = Scalar::Kind::Text;
            appendJsonString(out, scalar.text);
            return true;
        }
        case od::json_type::boolean:
            if (value.get_bool().get(scalar.boolean)) return false;
            scalar.kind = Scalar::Kind::Boolean;
            out += scalar.boolean ? "true" : "false";
            return true;
        case od::json_type::null: {
            bool null = false;
            // The type is judged by the first character alone, so a misspelt null can get this far
            // and is refused here.
            if (value.is_null().get(null) || !null) return false;
            out += "null";
            return true;
        }
    }
    return false;
}

// A member kept as it came: the library's value of its encoding.
void keepUnknown(RideRecord& record, std::string_view key, std::string_view encoded) {
    // This parse throws on malformed text, so `encoded` must be one complete value.
    record.unknown[std::string(key)] = nlohmann::json::parse(encoded);
}

// `dateTable`: read when it is an object with a numeric year, month and day, else kept.
bool readDateTable(od::value value, RideRecord& record, std::string& out) {
    // `out` already holds the members before this one. An offset stays right when appending moves
    // the string's storage, where a pointer or view would not.
    const std::size_t start = out.size();
    od::json_type type;
    if (value.type().get(type)) return false;
    bool readable = false;
    DateTableReader table;
    if (type == od::json_type::object) {
        od::object object;
        if (value.get_object().get(object)) return false;
        const bool read = appendObject(object, out, [&](std::string_view key, od::value member) {
            Scalar scalar;
            if (!appendValue(member, out, scalar)) return false;
            table.read(key, scalar);
            return true;
        });
        if (!read) return false;
        readable = table.readable();
    } else if (!appendCanonicalJson(value, out)) {
        return false;
    }
    // The table was encoded to `out` either way; this decides only whether the record gets it as
    // fields or as an unknown member.
    if (readable) {
        record.dateTable = table.t;
        record.dstStored = table.dstStored;
    } else {
        keepUnknown(record, "dateTable", std::string_view(out).substr(start));
    }
    return true;
}

}  // namespace

bool hasUnicodeEscape(const char* text) {
    for (; *text != '"'; ++text) {
        if (*text != '\\') continue;
        if (*++text == 'u') return true;
    }
    return false;
}

bool appendCanonicalJson(od::value value, std::string& out) {
    Scalar ignored;
    return appendValue(value, out, ignored);
}

bool readRideRecord(od::object object, RideRecord& record, std::string& out) {
    // Nothing of an earlier record survives in a reused one, whereas `out` is appended to and not
    // cleared.
    record = RideRecord{};
    return appendObject(object, out, [&](std::string_view key, od::value value) {
        if (key == "dateTable") return readDateTable(value, record, out);
        const std::size_t start = out.size();
        Scalar scalar;
        if (!appendValue(value, out, scalar)) return false;
        if (key == "workoutName" && scalar.kind == Scalar::Kind::Text) {
            // Copied, because the scalar's text is a view into the parser's buffer. A workoutName
            // that is not a text goes on to readRecordScalar below.
            record.workoutName = std::string(scalar.text);
            return true;
        }
        if (!readRecordScalar(record, key, scalar))
            keepUnknown(record, key, std::string_view(out).substr(start));
        return true;
    });
}

// `room` is the number of bytes allocated from bytes.data(): simdjson reads past the end of the
// text and refuses a buffer without its padding. The encoding in `scratch` is dropped, but
// keepUnknown needs it during the read.
bool readRecord(std::string_view bytes, std::size_t room, RideRecord& record) {
    od::parser parser;
    od::document doc;
    od::object object;
    std::string scratch;
    return !parser.iterate(bytes.data(), bytes.size(), room).get(doc) &&
           !doc.get_object().get(object) && readRideRecord(object, record, scratch);
}

}  // namespace sw::SW_JSON_KERNEL_NS
