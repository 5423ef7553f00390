#include "core/jsonencoder.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sw {

namespace {

constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

void appendString(std::string& out, const std::string& text) {
    for (const char c : text) {
        if (!kPlainBytes[static_cast<unsigned char>(c)]) {
            // Escapes and anything beyond ASCII (which must be checked for valid UTF-8) are
            // rare in this document: the library handles them.
            out +=
                nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

template <typename Number>
void appendNumber(std::string& out, Number value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void append(std::string& out, const nlohmann::json& j) {
    using Type = nlohmann::json::value_t;
    switch (j.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : j.get_ref<const nlohmann::json::object_t&>()) {
                if (!first) out += ',';
                first = false;
                appendString(out, key);
                out += ':';
                append(out, value);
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
                append(out, value);
            }
            out += ']';
            return;
        }
        case Type::string:
            appendString(out, j.get_ref<const std::string&>());
            return;
        case Type::boolean:
            out += j.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            appendNumber(out, j.get<std::int64_t>());
            return;
        case Type::number_unsigned:
            appendNumber(out, j.get<std::uint64_t>());
            return;
        case Type::number_float: {
            const double value = j.get<double>();
            if (std::isfinite(value))
                appendNumber(out, value);
            else
                out += "null";
            return;
        }
        default:
            out += "null";
            return;
    }
}

}  // namespace

std::string encodeJson(const nlohmann::json& doc) {
    std::string out;
    append(out, doc);
    return out;
}

}  // namespace sw
