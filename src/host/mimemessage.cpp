/*
 * Serialises a message into the text of a mail file. composeMime() normalises the body's line
 * ends, picks a boundary absent from it, then appends headers, the text part, base64 attachments
 * and the closing boundary in that order. Header values pass through helpers that leave plain
 * ASCII readable and encode the rest. hexEscaped() serves parameters and Message-IDs here and is
 * also public for building URLs.
 */
#include "host/mimemessage.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "core/localtime.h"

namespace sw {

namespace {

constexpr std::string_view kCrlf = "\r\n";
// The longest encoded line RFC 2045 allows; as a multiple of four it never splits a base64 group.
constexpr std::size_t kBase64Line = 76;
// Raw bytes per encoded word: their base64 (56 characters) and the "=?UTF-8?B?" "?=" frame
// stay within the 75 characters an encoded word may have.
constexpr std::size_t kWordBytes = 42;
constexpr const char* kIdDomain = "spokewise.invalid";

// Line breaks and other control characters fail too, so headerText() encodes them and they cannot
// start a new header line.
bool printableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// Bytes of the form 10xxxxxx continue a UTF-8 character; a cut before one would split it.
bool utf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Packs three bytes into 24 bits and reads them as four six-bit digits. Missing bytes count as
// zero and their digits become "=": "M" (0x4D) gives 0x4D0000, hence "TQ==".
std::string base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The exact output size: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 digits; the rest is padding.
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// The last line gets its CRLF as well; empty input gives no line at all.
std::string base64Lines(std::string_view bytes) {
    const std::string flat = base64(bytes);
    std::string out;
    for (std::size_t i = 0; i < flat.size(); i += kBase64Line) {
        out += flat.substr(i, kBase64Line);
        out += kCrlf;
    }
    return out;
}

// An unstructured header text: as it is when plain ASCII, else RFC 2047 encoded words, cut
// between UTF-8 characters and folded onto continuation lines.
std::string headerText(std::string_view text) {
    if (printableAscii(text)) return std::string(text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // Steps back while the cut would fall inside a character. With 43 bytes whose last
        // character occupies bytes 41 and 42, end moves from 42 to 41 and the next word takes
        // both. Keeping end above i + 1 guarantees progress on malformed text.
        std::size_t end = std::min(text.size(), i + kWordBytes);
        while (end < text.size() && end > i + 1 && utf8Continuation(text[end])) --end;
        // The leading space marks a continuation line; readers drop the white space between
        // adjacent encoded words.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(text.substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

// A header parameter: quoted when plain ASCII allows it, else RFC 2231 percent-encoded UTF-8.
std::string parameter(std::string_view name, std::string_view value) {
    // A quote or backslash would need escaping inside the quoted form, so such values take the
    // encoded form.
    const bool quotable =
        printableAscii(value) && value.find_first_of("\"\\") == std::string_view::npos;
    if (quotable) return std::string(name) + "=\"" + std::string(value) + "\"";
    // For example, a filename of "é.csv" becomes filename*=UTF-8''%C3%A9.csv.
    return std::string(name) + "*=UTF-8''" + hexEscaped(value, "!#$&+-.^_`|~");
}

// The Message-ID: bytes of `unique` outside RFC 5322's atext become "=XX", so distinct texts
// stay distinct.
std::string messageId(std::string_view unique) {
    // "=" is not in the kept set and turns into "=3D", so it cannot be mistaken for an escape.
    return "<" + hexEscaped(unique, "!#$%&'*+-/?^_`{|}~", '=') + "@" + kIdDomain + ">";
}

// Drops each CR and expands each LF, so "a\nb" and "a\r\nb" come out the same.
std::string withCrlf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += kCrlf;
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// A boundary that the text part does not contain; base64 parts cannot contain "=_".
std::string boundaryFor(std::string_view text) {
    for (int n = 0;; ++n) {
        std::string boundary = "=_spokewise_part_" + std::to_string(n);
        if (text.find(boundary) == std::string_view::npos) return boundary;
    }
}

}  // namespace

std::string hexEscaped(std::string_view text, std::string_view keep, char mark) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum() needs a non-negative value, and the 0x80 limit keeps a locale from accepting
        // bytes of UTF-8 characters as letters.
        if ((byte < 0x80 && std::isalnum(byte)) || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            // Mark, two digits and the terminating NUL.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%c%02X", mark, byte);
            out += hex;
        }
    }
    return out;
}

std::string mailDate(std::int64_t epochSeconds) {
    // Mail dates use English names whatever the locale, hence the tables.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    using namespace std::chrono;
    const LocalTime t = toLocalTime(epochSeconds);
    // The zone's offset: the local fields read as if they were UTC, less the instant.
    const auto asUtc =
        sys_days(year(t.year) / t.month / t.day) + hours(t.hour) + minutes(t.min) + seconds(t.sec);
    // A local clock 3600 s ahead gives 60, printed as +0100. The sign is split off first so that
    // -210 prints as -0330.
    const long long offsetMinutes = (asUtc.time_since_epoch().count() - epochSeconds) / 60;
    const long long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buffer[64];
    // Weekday 1 maps to "Sun" and month 1 to "Jan"; the modulo keeps the index inside its table.
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %d %02d:%02d:%02d %c%02lld%02lld",
                  kDays[(t.wday + 6) % 7], t.day, kMonths[(t.month + 11) % 12], t.year, t.hour,
                  t.min, t.sec, offsetMinutes < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);
    return buffer;
}

std::string composeMime(const MimeMessage& message) {
    const std::string text = withCrlf(message.text);
    // Searched in the converted text, because dropping a CR could join two pieces into a boundary.
    const std::string boundary = boundaryFor(text);
    std::string out;
    const auto line = [&out](std::string_view a, std::string_view b = {}) {
        out += a;
        out += b;
        out += kCrlf;
    };
    line("Date: ", mailDate(message.sentAt));
    line("From: ", message.from);
    line("To: ", message.to);
    line("Subject: ", headerText(message.subject));
    line("Message-ID: ", messageId(message.uniqueId));
    line("MIME-Version: 1.0");
    line("Content-Type: multipart/mixed; ", parameter("boundary", boundary));
    // The empty line ends the headers; the sentence after it is a preamble that MIME readers skip.
    line("");
    line("This is a message in MIME format.");
    line("");
    line("--", boundary);
    line("Content-Type: text/plain; charset=UTF-8");
    line("Content-Transfer-Encoding: 8bit");
    line("");
    out += text;
    for (const MimeAttachment& a : message.attachments) {
        // The CRLF before a boundary belongs to the delimiter, so this one puts the boundary at a
        // line start without altering the part's content.
        line("");
        line("--", boundary);
        line("Content-Type: " + a.mimeType + "; ", parameter("name", a.fileName));
        line("Content-Transfer-Encoding: base64");
        line("Content-Disposition: attachment; ", parameter("filename", a.fileName));
        line("");
        out += base64Lines(a.bytes);
    }
    line("");
    // The trailing "--" marks the end of the last part.
    line("--" + boundary, "--");
    return out;
}

}  // namespace sw
