// A MIME message as mail programs read it: RFC 5322 headers, a multipart/mixed body with a
// UTF-8 plain-text part and base64 attachments (RFC 2045-2047, 2231). The simulated mail
// composer writes these, so a run's mail can be opened in any desktop mail program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

struct MimeAttachment {
    std::string fileName;  // any UTF-8 text; encoded where plain quoting cannot carry it
    std::string mimeType;  // "text/csv"
    std::string bytes;
};

struct MimeMessage {
    std::string from;  // addresses as header texts: "Spokewise <spokewise@spokewise.invalid>"
    std::string to;
    std::string subject;      // UTF-8
    std::int64_t sentAt = 0;  // epoch seconds, written as local time with its offset
    std::string uniqueId;     // any text unique to this message; the Message-ID is made of it
    std::string text;         // the plain-text body, UTF-8, lines ended by '\n'
    std::vector<MimeAttachment> attachments;
};

// The whole message, lines ended by CRLF.
std::string composeMime(const MimeMessage& message);

// `text` with every byte that is neither an ASCII letter or digit nor in `keep` written as
// `mark` and two upper-case hex digits: "%20" in a URL or an RFC 2231 value.
std::string hexEscaped(std::string_view text, std::string_view keep, char mark = '%');

// The RFC 5322 date of an instant in local time: "Thu, 14 Mar 2019 16:22:05 +0100".
std::string mailDate(std::int64_t epochSeconds);

}  // namespace sw
