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

// The powers of ten that a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of `whole.fraction`, of at most 15 significant digits and a fraction shorter than
// kPowersOfTen: its digits as an integer and the power of ten are exact doubles, so their
// quotient is the double nearest the text, as from_chars reads it, at a fraction of the cost.
double shortFixedValue(std::string_view whole, std::string_view fraction) {
    std::uint64_t digits = 0;
    for (const char c : whole) digits = digits * 10 + static_cast<unsigned>(c - '0');
    for (const char c : fraction) digits = digits * 10 + static_cast<unsigned>(c - '0');
    return static_cast<double>(digits) / kPowersOfTen[fraction.size()];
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
    if (shortest && fraction.size() < std::size(kPowersOfTen)) {
        out.number = shortFixedValue(wholeDigits, fraction);
        if (negative) out.number = -out.number;
        return true;
    }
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

// Where a member's value goes once read: nowhere, the ride's date or a figure of it, or a
// member of its date table. Found from the key once per layout, not once per ride.
// `NotATable` is a `dateTable` that is no object: ignored, where an object is read as the table.
struct Target {
    enum class Kind { Ignored, NotATable, Date, Figure, TableMember } kind = Kind::Ignored;
    double StoredRide::*figure = nullptr;
    DateTableReader::Member tableMember;

    // Of a key of the record, its value not read as the table.
    static Target ofRideKey(std::string_view key) {
        if (key == "dateTable") return {Kind::NotATable, nullptr, {}};
        if (key == "date") return {Kind::Date, nullptr, {}};
        if (const auto figure = StoredRide::figureNamed(key)) return {Kind::Figure, figure, {}};
        return {};
    }
    static Target ofTableKey(std::string_view key) {
        return {Kind::TableMember, nullptr, DateTableReader::memberNamed(key)};
    }
    bool wanted() const { return kind != Kind::Ignored && kind != Kind::NotATable; }
    void take(const Scalar& value, StoredRide& ride, DateTableReader& table) const {
        switch (kind) {
            case Kind::Ignored:
            case Kind::NotATable:
                break;
            case Kind::Date:
                readDate(ride.date, value);
                break;
            case Kind::Figure:
                readNumberMember(ride.*figure, value);
                break;
            case Kind::TableMember:
                table.read(tableMember, value);
                break;
        }
    }
};

// One value of a record as the long way read it: the bytes from the end of the value before
// (or the record's start) up to it, which hold the punctuation and the key; how deep the
// value may nest; where it goes.
struct LayoutStep {
    std::string_view before;
    int levels;
    Target target;
};

// The values of the last record read the long way, in order, and the bytes after the last
// one. Records the encoder writes mostly repeat the keys of the one before, so the next
// record is first read against these, one comparison per key; the views lie in the text.
struct RideLayout {
    std::vector<LayoutStep> steps;
    std::string_view end;
    bool valid = false;
};

std::optional<std::int64_t> startOf(const DateTableReader& table, SteadyLocalTimes& times) {
    if (!table.readable()) return std::nullopt;
    return rideStart(table.t, table.dstStored, times);
}

// Reads a record the long way, each key read, checked for order and looked up, and notes in
// `layout` (unless null) what it met.
const char* readRide(const char* text, int levels, StoredRide& ride, RideLayout* layout,
                     SteadyLocalTimes& times) {
    if (layout) {
        layout->steps.clear();
        layout->valid = false;
    }
    const char* p = text;
    // Any other element of a list is kept too, with no start and no figures.
    if (Scalar ignored; *p != '{') return readValue(p, levels, ignored, false) ? p : nullptr;
    DateTableReader table;
    // The end of the last value read.
    const char* mark = p;
    const auto readTo = [&](Target target, int valueLevels) {
        if (layout)
            layout->steps.push_back(
                {std::string_view(mark, static_cast<std::size_t>(p - mark)), valueLevels, target});
        Scalar value;
        if (!readValue(p, valueLevels, value, target.wanted())) return false;
        target.take(value, ride, table);
        mark = p;
        return true;
    };
    const bool read = readObject(p, levels, [&](std::string_view key) {
        if (key == "dateTable" && *p == '{') {
            return readObject(p, levels - 1, [&](std::string_view field) {
                return readTo(Target::ofTableKey(field), levels - 2);
            });
        }
        return readTo(Target::ofRideKey(key), levels - 1);
    });
    if (!read) return nullptr;
    ride.start = startOf(table, times);
    if (layout) {
        layout->end = std::string_view(mark, static_cast<std::size_t>(p - mark));
        layout->valid = true;
    }
    return p;
}

// Whether the text at `p` begins with `bytes`, eight at a time: the parts of a layout are a
// few dozen bytes long at most, too short for a library call to pay. Both lie in the text,
// whose padding leaves room to read a word past either.
[[gnu::always_inline]] inline bool startsWith(const char* p, const char* textEnd,
                                              std::string_view bytes) {
    if (static_cast<std::size_t>(textEnd - p) < bytes.size()) return false;
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, p + i, sizeof a);
        std::memcpy(&b, bytes.data() + i, sizeof b);
        const std::size_t left = bytes.size() - i;
        const std::uint64_t mask =
            left >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * left)) - 1;
        if ((a ^ b) & mask) return false;
    }
    return true;
}

// Reads a record laid out as `layout`: the same bytes between its values, so the same keys
// in the same order, read as the long way read them. Nullptr when it is laid out otherwise or
// a value is not taken, for the long way to decide.
const char* readAsLaidOut(const char* p, const char* textEnd, const RideLayout& layout,
                          StoredRide& ride, SteadyLocalTimes& times) {
    DateTableReader table;
    for (const LayoutStep& step : layout.steps) {
        if (!startsWith(p, textEnd, step.before)) return nullptr;
        p += step.before.size();
        if (step.target.kind == Target::Kind::NotATable && *p == '{') return nullptr;
        Scalar value;
        if (!readValue(p, step.levels, value, step.target.wanted())) return nullptr;
        step.target.take(value, ride, table);
    }
    if (!startsWith(p, textEnd, layout.end)) return nullptr;
    ride.start = startOf(table, times);
    return p + layout.end.size();
}

bool readRideList(const char*& p, const std::shared_ptr<const std::string>& text,
                  std::vector<StoredRide>& rides) {
    if (*++p == ']') {
        ++p;
        return true;
    }
    const char* textEnd = text->data() + text->size();
    RideLayout layout;
    SteadyLocalTimes times;
    for (;;) {
        // Read into its place in the list, which saves moving every ride once.
        StoredRide& ride = rides.emplace_back();
        const char* start = p;
        p = layout.valid ? readAsLaidOut(start, textEnd, layout, ride, times) : nullptr;
        if (!p) {
            ride = StoredRide();
            // Within the document and the list.
            p = readRide(start, kMaxJsonDepth - 2, ride, &layout, times);
        }
        if (!p) return false;
        ride.owner = text;
        ride.bytes = std::string_view(start, static_cast<std::size_t>(p - start));
        if (*p == ']') {
            ++p;
            return true;
        }
        if (*p++ != ',') return false;
    }
}

}  // namespace

const char* readEncodedRide(const char* text, int levels, StoredRide& ride) {
    SteadyLocalTimes times;
    return readRide(text, levels, ride, nullptr, times);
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
        // The decoder skips a byte-order mark at the start of what it is given, which is
        // no longer the start of the document here.
        if (!end || static_cast<unsigned char>(*p) == 0xEF) return false;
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
