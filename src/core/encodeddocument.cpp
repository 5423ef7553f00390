#include "core/encodeddocument.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "core/outsidejson.h"
#include "core/recordmembers.h"

namespace sw {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* digitsEnd(const char* p) {
    while (isDigit(*p)) ++p;
    return p;
}

// Whether `a` sorts before `b`, byte by byte; keys differ early, so no library call.
bool sortsBefore(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

// The bytes of `word` that a text does not hold as they are (a quote, a backslash, a control
// or non-ASCII byte, the NUL at the end), as the high bit of each. Only the lowest one is
// exact: bytes above a flagged one may be flagged wrongly.
std::uint64_t unplainBytes(const char* p) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = ones * 0x80;
    const auto below = [](std::uint64_t word, std::uint64_t byte) {
        return (word - ones * byte) & ~word & highs;
    };
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return below(word ^ (ones * '"'), 1) | below(word ^ (ones * '\\'), 1) | below(word, 0x20) |
           (word & highs);
}

// The first byte from `p` on that a text does not hold as it is, sixteen bytes at a time and
// without a branch inside them, since the lengths of texts are not foreseeable; the padding
// after the text's end leaves room for the last bytes read.
const char* plainEnd(const char* p) {
    static_assert(std::endian::native == std::endian::little, "bytes counted from the low end");
    for (;; p += 16) {
        const int low = std::countr_zero(unplainBytes(p)) / 8;
        const int high = std::countr_zero(unplainBytes(p + 8)) / 8;
        const int plain = low < 8 ? low : 8 + high;
        if (plain < 16) return p + plain;
    }
}

bool readText(const char*& p, std::string_view& text) {
    if (*p != '"') return false;
    const char* start = ++p;
    p = plainEnd(p);
    if (*p != '"') return false;
    text = std::string_view(start, static_cast<std::size_t>(p - start));
    ++p;
    return true;
}

bool readWord(const char*& p, std::string_view word) {
    if (std::strncmp(p, word.data(), word.size()) != 0) return false;
    p += word.size();
    return true;
}

// Whether `whole.fraction` (its fraction ending in 1-9) is what to_chars writes for the double
// it reads as. With at most 15 significant digits no other text of as few digits reads as
// that double, so it is the shortest; to_chars writes it unless the exponent form is shorter.
bool isShortestFixed(std::string_view whole, std::string_view fraction) {
    const bool belowOne = whole == "0";
    const std::size_t zeros = belowOne ? fraction.find_first_not_of('0') : 0;
    const std::size_t digits = belowOne ? fraction.size() - zeros : whole.size() + fraction.size();
    if (digits > 15) return false;
    const std::size_t exponent = belowOne ? zeros + 1 : whole.size() - 1;
    const std::size_t exponentForm = digits + (digits > 1 ? 1 : 0) + 2 + (exponent < 100 ? 2 : 3);
    return whole.size() + 1 + fraction.size() <= exponentForm;
}

// An integer as the encoder writes the 64-bit integer it reads as.
bool readInteger(std::string_view token, bool negative, std::string_view digits, Scalar& out) {
    // "-0" reads as a floating zero to one decoder and an integer to the other.
    if (negative && digits == "0") return false;
    if (digits.size() <= 18) {
        std::uint64_t magnitude = 0;
        for (const char c : digits) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        out.number = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    } else if (negative) {
        std::int64_t value = 0;
        if (std::from_chars(token.begin(), token.end(), value).ec != std::errc{}) return false;
        out.number = static_cast<double>(value);
    } else {
        std::uint64_t value = 0;
        if (std::from_chars(token.begin(), token.end(), value).ec != std::errc{}) return false;
        out.number = static_cast<double>(value);
    }
    out.kind = Scalar::Kind::Number;
    return true;
}

// The value of a number with a fraction or an exponent, which must be `shortest` or else the
// form to_chars writes. Out of line: most numbers need neither.
[[gnu::noinline]] bool readDecimal(std::string_view token, bool shortest, double& value) {
    const auto [end, error] = std::from_chars(token.begin(), token.end(), value);
    if (error != std::errc{} || end != token.end()) return false;
    if (shortest) return true;
    char written[32];
    const char* writtenEnd = std::to_chars(written, written + sizeof written, value).ptr;
    return token == std::string_view(written, static_cast<std::size_t>(writtenEnd - written));
}

// A number as the encoder writes the number it reads as; its value only when `wanted`.
bool readNumber(const char*& p, Scalar& out, bool wanted) {
    const char* start = p;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* whole = p;
    if (*p == '0')
        ++p;
    else if (*p >= '1' && *p <= '9')
        p = digitsEnd(p);
    else
        return false;
    const std::string_view wholeDigits(whole, static_cast<std::size_t>(p - whole));
    if (*p != '.' && *p != 'e' && *p != 'E')
        return readInteger(std::string_view(start, static_cast<std::size_t>(p - start)), negative,
                           wholeDigits, out);
    std::string_view fraction;
    if (*p == '.') {
        const char* first = ++p;
        p = digitsEnd(p);
        fraction = std::string_view(first, static_cast<std::size_t>(p - first));
        if (fraction.empty()) return false;
    }
    const bool exponent = *p == 'e' || *p == 'E';
    if (exponent) {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        const char* first = p;
        p = digitsEnd(p);
        if (p == first) return false;
    }
    out.kind = Scalar::Kind::Number;
    const bool shortest =
        !exponent && fraction.back() != '0' && isShortestFixed(wholeDigits, fraction);
    if (shortest && !wanted) return true;
    return readDecimal(std::string_view(start, static_cast<std::size_t>(p - start)), shortest,
                       out.number);
}

bool readContainer(const char*& p, int levels);

// An object with its keys in strictly increasing order; `member(key)` reads each value.
template <typename Member>
bool readObject(const char*& p, int levels, Member&& member) {
    if (levels < 1) return false;
    if (*++p == '}') {
        ++p;
        return true;
    }
    std::string_view previous;
    for (bool first = true;; first = false) {
        std::string_view key;
        if (!readText(p, key) || (!first && !sortsBefore(previous, key)) || *p != ':') return false;
        ++p;
        if (!member(key)) return false;
        previous = key;
        if (*p == '}') {
            ++p;
            return true;
        }
        if (*p++ != ',') return false;
    }
}

// Any value; scalars are read in line, since most members are one.
[[gnu::always_inline]] inline bool readValue(const char*& p, int levels, Scalar& out, bool wanted) {
    switch (*p) {
        case '{':
        case '[':
            return readContainer(p, levels);
        case '"':
            out.kind = Scalar::Kind::Text;
            return readText(p, out.text);
        case 't':
        case 'f':
            out.kind = Scalar::Kind::Boolean;
            out.boolean = *p == 't';
            return readWord(p, out.boolean ? "true" : "false");
        case 'n':
            return readWord(p, "null");
        default:
            return readNumber(p, out, wanted);
    }
}

// An object or array of any values.
bool readContainer(const char*& p, int levels) {
    Scalar ignored;
    if (*p == '{')
        return readObject(
            p, levels, [&](std::string_view) { return readValue(p, levels - 1, ignored, false); });
    if (levels < 1) return false;
    if (*++p == ']') {
        ++p;
        return true;
    }
    for (;;) {
        if (!readValue(p, levels - 1, ignored, false)) return false;
        if (*p == ']') {
            ++p;
            return true;
        }
        if (*p++ != ',') return false;
    }
}

// The end of the value at `p`, whatever its form (texts skipped whole, brackets counted): the
// comma or brace after it. Nullptr when it nests more than `levels` deep or the text ends
// first. Whether it is valid JSON is left to the decoder.
const char* valueEnd(const char* p, int levels) {
    for (int depth = 0;; ++p) {
        switch (*p) {
            case '\0':
                return nullptr;
            case '"':
                for (++p; *p != '"'; ++p)
                    if (*p == '\0' || (*p == '\\' && *++p == '\0')) return nullptr;
                break;
            case '[':
            case '{':
                if (++depth > levels) return nullptr;
                break;
            case ']':
            case '}':
                if (depth-- == 0) return p;
                break;
            case ',':
                if (depth == 0) return p;
                break;
        }
    }
}

bool readRideList(const char*& p, const std::shared_ptr<const std::string>& text,
                  std::vector<StoredRide>& rides) {
    if (*++p == ']') {
        ++p;
        return true;
    }
    for (;;) {
        StoredRide ride;
        const char* start = p;
        // Within the document and the list.
        p = readEncodedRide(start, kMaxJsonDepth - 2, ride);
        if (!p) return false;
        ride.owner = text;
        ride.bytes = std::string_view(start, static_cast<std::size_t>(p - start));
        rides.push_back(std::move(ride));
        if (*p == ']') {
            ++p;
            return true;
        }
        if (*p++ != ',') return false;
    }
}

}  // namespace

const char* readEncodedRide(const char* text, int levels, StoredRide& ride) {
    const char* p = text;
    // Any other element of a list is kept too, with no start and no figures.
    if (Scalar ignored; *p != '{') return readValue(p, levels, ignored, false) ? p : nullptr;
    DateTableReader table;
    bool readable = false;
    const bool read = readObject(p, levels, [&](std::string_view key) {
        Scalar value;
        if (key == "dateTable" && *p == '{') {
            const bool tableRead = readObject(p, levels - 1, [&](std::string_view field) {
                Scalar member;
                if (!readValue(p, levels - 2, member, true)) return false;
                table.read(field, member);
                return true;
            });
            readable = table.readable();
            return tableRead;
        }
        const bool wanted = key == "date" || ride.numberMember(key) != nullptr;
        if (!readValue(p, levels - 1, value, wanted)) return false;
        if (wanted) readRecordScalar(ride, key, value);
        return true;
    });
    if (!read) return nullptr;
    ride.start = readable ? std::optional(rideStart(table.t, table.dstStored)) : std::nullopt;
    return p;
}

std::optional<SettingsDocument> readEncodedDocument(
    const std::shared_ptr<const std::string>& text) {
    const char* p = text->data();
    if (*p != '{') return std::nullopt;
    SettingsDocument out;
    const bool read = readObject(p, kMaxJsonDepth, [&](std::string_view key) {
        const auto kind = rideKindOf(key);
        if (kind && *p == '[') {
            std::vector<StoredRide> rides;
            if (!readRideList(p, text, rides)) return false;
            out.makeRides(*kind, StoredRideList(std::move(rides)));
            return true;
        }
        // Within the document.
        const char* end = valueEnd(p, kMaxJsonDepth - 1);
        if (!end) return false;
        nlohmann::json value = nlohmann::json::parse(p, end, nullptr, false);
        if (value.is_discarded()) return false;
        out.set(std::string(key), value);
        p = end;
        return true;
    });
    if (!read || p != text->data() + text->size()) return std::nullopt;
    return out;
}

}  // namespace sw
