#include "core/encodeddocument.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/outsidejson.h"
#include "core/recordmembers.h"

namespace sw {

namespace {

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

// An integer as the encoder writes the 64-bit integer it reads as; `value` is that of its
// digits when they are at most 18.
bool readInteger(std::string_view token, bool negative, std::string_view digits,
                 std::uint64_t value, Scalar& out) {
    // "-0" reads as a floating zero to one decoder and an integer to the other.
    if (negative && digits == "0") return false;
    if (digits.size() <= 18) {
        out.number = negative ? -static_cast<double>(value) : static_cast<double>(value);
    } else if (negative) {
        std::int64_t wide = 0;
        if (std::from_chars(token.begin(), token.end(), wide).ec != std::errc{}) return false;
        out.number = static_cast<double>(wide);
    } else {
        std::uint64_t wide = 0;
        if (std::from_chars(token.begin(), token.end(), wide).ec != std::errc{}) return false;
        out.number = static_cast<double>(wide);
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

// The digits from `p` on, their value added to `value` (which wraps past 19 digits).
const char* readDigits(const char* p, std::uint64_t& value) {
    for (; *p >= '0' && *p <= '9'; ++p) value = value * 10 + static_cast<unsigned>(*p - '0');
    return p;
}

// The powers of ten that a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number as the encoder writes the number it reads as; its value only when `wanted`. The
// digits are added up as they are met: a fixed number of at most 15 significant digits and a
// fraction shorter than kPowersOfTen is then the quotient of two exact doubles, the double
// nearest the text, as from_chars reads it, at a fraction of the cost.
bool readNumber(const char*& p, Scalar& out, bool wanted) {
    const char* start = p;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* whole = p;
    std::uint64_t digits = 0;
    if (*p == '0')
        ++p;
    else if (*p >= '1' && *p <= '9')
        p = readDigits(p, digits);
    else
        return false;
    const std::string_view wholeDigits(whole, static_cast<std::size_t>(p - whole));
    if (*p != '.' && *p != 'e' && *p != 'E')
        return readInteger(std::string_view(start, static_cast<std::size_t>(p - start)), negative,
                           wholeDigits, digits, out);
    std::string_view fraction;
    if (*p == '.') {
        const char* first = ++p;
        p = readDigits(p, digits);
        fraction = std::string_view(first, static_cast<std::size_t>(p - first));
        if (fraction.empty()) return false;
    }
    const bool exponent = *p == 'e' || *p == 'E';
    if (exponent) {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        const char* first = p;
        while (*p >= '0' && *p <= '9') ++p;
        if (p == first) return false;
    }
    out.kind = Scalar::Kind::Number;
    const bool shortest =
        !exponent && fraction.back() != '0' && isShortestFixed(wholeDigits, fraction);
    if (shortest && !wanted) return true;
    if (shortest && fraction.size() < std::size(kPowersOfTen)) {
        out.number = static_cast<double>(digits) / kPowersOfTen[fraction.size()];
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

// Reads the records of a list from `p`, at the start of one, up to and past the list's `]`.
// `taken(p)`, asked at each record's start, may take the rest of the list instead: it then
// moves `p` past the list's end and returns true.
template <typename Taken>
bool readRecords(const char*& p, const char* textEnd, std::vector<StoredRide>& rides,
                 Taken&& taken) {
    RideLayout layout;
    SteadyLocalTimes times;
    for (;;) {
        if (taken(p)) return true;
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
        ride.bytes = std::string_view(start, static_cast<std::size_t>(p - start));
        if (*p == ']') {
            ++p;
            return true;
        }
        if (*p++ != ',') return false;
    }
}

// A long text's later rides, read by a thread of its own while the caller reads the earlier
// ones: the text is split where a record seems to begin (`},{` past its middle), and the
// caller takes what this one read when it meets that record itself. Where the guess lies
// elsewhere (inside a text, a nested list or another member) the caller never meets it and
// reads on alone, so the result is the same either way.
class LaterRides {
public:
    LaterRides(const std::string& text) {
        // Below this a thread costs about as much as it saves.
        constexpr std::size_t kSplitBytes = std::size_t{1} << 20;
        if (text.size() < kSplitBytes) return;
        const std::size_t split = std::string_view(text).find("},{", text.size() / 2);
        if (split == std::string_view::npos) return;
        const char* start = text.data() + split + 2;
        const char* textEnd = text.data() + text.size();
        try {
            m_thread = std::thread([this, start, textEnd] {
                try {
                    const char* p = start;
                    if (readRecords(p, textEnd, m_rides,
                                    [this](const char*) { return m_stop.load(); }) &&
                        !m_stop)
                        m_end = p;
                } catch (const std::bad_alloc&) {
                    // The caller reads these rides itself.
                }
            });
            m_start = start;
        } catch (const std::system_error&) {
            // No thread to spare: the caller reads them all.
        }
    }
    LaterRides(const LaterRides&) = delete;
    LaterRides& operator=(const LaterRides&) = delete;
    ~LaterRides() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }

    // Whether `p`, a record's start, is where this reader began, and it read from there to
    // the end of that list as the caller would: then its rides are added to `rides` and `p`
    // moves past the list's end.
    bool take(const char*& p, std::vector<StoredRide>& rides) {
        if (p != m_start) return false;
        m_start = nullptr;
        m_thread.join();
        if (!m_end) return false;
        rides.insert(rides.end(), std::make_move_iterator(m_rides.begin()),
                     std::make_move_iterator(m_rides.end()));
        m_rides = {};
        p = m_end;
        return true;
    }

private:
    const char* m_start = nullptr;
    std::atomic<bool> m_stop{false};
    // Set by the thread: its rides, and past the end of their list once all were read.
    std::vector<StoredRide> m_rides;
    const char* m_end = nullptr;
    std::thread m_thread;
};

bool readRideList(const char*& p, const std::shared_ptr<const std::string>& text,
                  std::vector<StoredRide>& rides, LaterRides& later) {
    if (*++p == ']') {
        ++p;
        return true;
    }
    const bool read = readRecords(p, text->data() + text->size(), rides,
                                  [&](const char*& at) { return later.take(at, rides); });
    for (StoredRide& ride : rides) ride.owner = text;
    return read;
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
    LaterRides later(*text);
    const bool read = readObject(p, kMaxJsonDepth, [&](std::string_view key) {
        const auto kind = rideKindOf(key);
        if (kind && *p == '[') {
            std::vector<StoredRide> rides;
            if (!readRideList(p, text, rides, later)) return false;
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
