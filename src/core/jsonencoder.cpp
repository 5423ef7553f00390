/*
 * Walks a JSON tree recursively and appends its text to one string owned by the caller, so nested
 * values need no strings of their own to be joined later. appendJson chooses the form by value
 * type and calls itself for members and elements. Object keys and string values share one path,
 * which copies plain ASCII through unchanged and leaves every other text to the library.
 */
#include "core/jsonencoder.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sw {

namespace {

// True for the bytes that go into a JSON string as they are: 0x20 to 0x7F without the quote and
// the backslash. Control bytes and bytes from 0x80 stay false, and a single one sends its whole
// text to the library.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

template <typename Number>
void appendNumber(std::string& out, Number value) {
    // 32 characters are enough for the longest results: 20 for a 64-bit integer, 24 for a double
    // such as -2.2250738585072014e-308. to_chars writes no terminating zero, so the end pointer
    // bounds the append.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    // The whole text is checked before anything is appended, so a special byte near the end cannot
    // leave a half-written string in `out`.
    for (const char c : text) {
        // Without the cast, a signed char would make bytes from 0x80 negative and index outside
        // the table.
        if (!kPlainBytes[static_cast<unsigned char>(c)]) {
            // Escapes and anything beyond ASCII (which must be checked for valid UTF-8) are
            // rare in this document: the library handles them.
            out += nlohmann::json(std::string(text))
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

void appendJsonNumber(std::string& out, std::int64_t value) {
    appendNumber(out, value);
}

void appendJsonNumber(std::string& out, std::uint64_t value) {
    appendNumber(out, value);
}

void appendJsonNumber(std::string& out, double value) {
    // -0 would read back as the integer 0 and be saved as "0": one form for both from the start.
    if (value == 0)
        out += '0';
    else if (std::isfinite(value))
        appendNumber(out, value);
    else
        out += "null";
}

void appendJson(std::string& out, const nlohmann::json& j) {
    using Type = nlohmann::json::value_t;
    switch (j.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : j.get_ref<const nlohmann::json::object_t&>()) {
                if (!first) out += ',';
                first = false;
                appendJsonString(out, key);
                out += ':';
                appendJson(out, value);
            }
            out += '}';
            return;
        }
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& value : j.get_ref<const nlohmann::json::array_t&>()) {
                if (!first) out += ',';
                first = false;
                appendJson(out, value);
            }
            out += ']';
            return;
        }
        case Type::string:
            appendJsonString(out, j.get_ref<const std::string&>());
            return;
        case Type::boolean:
            out += j.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            appendJsonNumber(out, j.get<std::int64_t>());
            return;
        case Type::number_unsigned:
            appendJsonNumber(out, j.get<std::uint64_t>());
            return;
        case Type::number_float:
            appendJsonNumber(out, j.get<double>());
            return;
        // Null itself, and the binary and discarded kinds.
        default:
            out += "null";
            return;
    }
}

std::string encodeJson(const nlohmann::json& doc) {
    std::string out;
    appendJson(out, doc);
    return out;
}

}  // namespace sw
