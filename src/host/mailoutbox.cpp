/*
 * Builds a ride's mail from files in the data directory and stores it as an .eml file under
 * outbox/. rideAttachments() proposes the list, and send() checks each name again, reads the
 * bytes, composes the message and writes it. The checks and reads come before the outbox folder is
 * created, so a refused attachment leaves nothing on disk. refusal() is the common gate for both,
 * while refused() logs a failure and shapes its result.
 */
#include "host/mailoutbox.h"

#include <algorithm>
#include <iostream>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/atomicfile.h"
#include "core/datafile.h"
#include "core/localtime.h"
#include "host/mimemessage.h"

namespace sw {

namespace {

constexpr const char* kFrom = "Spokewise <spokewise@spokewise.invalid>";
constexpr const char* kTo = "Rider <rider@spokewise.invalid>";
// Year takes four digits; month, day, hour, minute and second take two each.
constexpr std::size_t kStampDigits = 14;

// Names that must not reach the file system: anything but a plain name in the data
// directory, and control characters (a NUL cuts the path short, a line break splits the log
// line and the outbox's file name).
struct NameRule {
    // True when the name violates the rule.
    bool (*breaks)(std::string_view name);
    const char* reason;
};
// Order matters: the empty name is caught first, because the leading-dot rule calls front(), which
// is undefined on an empty view.
constexpr NameRule kNameRules[] = {
    {[](std::string_view n) { return n.empty(); }, "the name is empty"},
    {[](std::string_view n) { return n.find_first_of("/\\") != std::string_view::npos; },
     "the name has a path separator"},
    {[](std::string_view n) { return n.find("..") != std::string_view::npos; },
     "the name has \"..\""},
    {[](std::string_view n) { return n.front() == '.'; }, "the name starts with a dot"},
    {[](std::string_view n) {
         // The cast keeps UTF-8 bytes from 0x80 up out of the range below 0x20, where a signed
         // char would put them as negative values.
         return std::any_of(n.begin(), n.end(), [](char c) {
             return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
         });
     },
     "the name has a control character"},
};

OutboxResult refused(const std::string& name, const std::string& reason) {
    // JSON quoting escapes line breaks, so a hostile-looking or broken name still fills one log
    // line; invalid UTF-8 is replaced instead of throwing.
    const std::string quoted =
        nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::cerr << "spokewise: mail not written: " << reason << ": " << quoted << "\n";
    // The empty path is what callers test to tell a failure from a written message.
    return {{}, reason};
}

// "20190314162205" as "2019-03-14 16:22:05"; nullopt for anything but fourteen digits.
std::optional<std::string> stampDate(std::string_view stamp) {
    if (stamp.size() != kStampDigits ||
        !std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Fixed offsets are valid here because the length was checked above.
    const auto part = [&](std::size_t at, std::size_t n) {
        return std::string(stamp.substr(at, n));
    };
    return part(0, 4) + "-" + part(4, 2) + "-" + part(6, 2) + " " + part(8, 2) + ":" + part(10, 2) +
           ":" + part(12, 2);
}

// The facts go between the ride's stamp and the attachment line.
std::string bodyText(const std::string& stamp, const std::string& facts,
                     const std::string& fileName) {
    // Facts end with their own line feed, so the extra one leaves a blank line before the
    // attachment sentence; without facts it is dropped.
    return "Spokewise ride " + stamp + "\n\n" + facts + (facts.empty() ? "" : "\n") +
           "The ride's samples are attached as " + fileName + ".\n";
}

}  // namespace

MailOutbox::MailOutbox(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {
    // Messages whose writing an earlier run did not finish, before this run sends any.
    removeStaleTemporaries(folder().string(),
                           [](std::string_view name) { return name.ends_with(".eml"); });
}

// Returns the first broken rule's reason. The name rules run before the path is built, since
// joining an absolute name would discard the data directory.
std::optional<std::string> MailOutbox::refusal(const std::string& name) const {
    for (const NameRule& rule : kNameRules) {
        if (rule.breaks(name)) return rule.reason;
    }
    // The name itself, not what a link points at, must be a regular file.
    std::error_code ec;
    // With the error code form a failed lookup does not throw; its status counts as not existing
    // and is reported as no such file.
    const auto status = std::filesystem::symlink_status(m_dataDir / name, ec);
    if (!std::filesystem::exists(status)) return "no such file in the data directory";
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    return std::nullopt;
}

// The sample file is listed unchecked, so that send() can refuse it with a reason.
std::vector<MailAttachment> MailOutbox::rideAttachments(const std::string& sampleFile) const {
    static constexpr std::string_view kSample = ".csv";
    struct ActivityFile {
        const char* extension;
        const char* mimeType;
    };
    static constexpr ActivityFile kActivityFiles[] = {
        {".fit", "application/vnd.ant.fit"},
        {".tcx", "application/vnd.garmin.tcx+xml"},
    };
    std::vector<MailAttachment> out{{sampleFile, "text/csv"}};
    // A bare ".csv" has no stem to derive companions from. "20190314162205.csv" passes and yields
    // "20190314162205.fit" and "20190314162205.tcx".
    if (sampleFile.size() <= kSample.size() || !sampleFile.ends_with(kSample)) return out;
    const std::string stem = sampleFile.substr(0, sampleFile.size() - kSample.size());
    for (const ActivityFile& kind : kActivityFiles) {
        std::string name = stem + kind.extension;
        // A missing or refused companion is skipped silently, as a ride need not have one.
        if (!refusal(name)) out.push_back({std::move(name), kind.mimeType});
    }
    return out;
}

std::filesystem::path MailOutbox::freeName(const std::string& stem) const {
    // Sends in one second share the stem; a counter keeps every earlier message.
    std::error_code ec;
    for (int n = 1;; ++n) {
        // The first try has no suffix, the second gets "-2", then "-3" and so on.
        const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
        std::filesystem::path path = folder() / (stem + suffix + ".eml");
        if (!std::filesystem::exists(path, ec)) return path;
    }
}

OutboxResult MailOutbox::send(const std::vector<MailAttachment>& attachments, std::int64_t sentAt,
                              const std::string& facts) const {
    // Also guards the front() call further down.
    if (attachments.empty()) return refused("", "nothing to attach");
    MimeMessage message;
    for (const MailAttachment& a : attachments) {
        // One bad attachment abandons the whole message, so a mail is never written with part of
        // its files.
        if (const auto reason = refusal(a.file)) return refused(a.file, *reason);
        auto bytes = readDataFile((m_dataDir / a.file).string());
        if (!bytes) return refused(a.file, "the file cannot be read");
        message.attachments.push_back({a.file, a.mimeType, std::move(*bytes)});
    }

    const std::string& rideFile = attachments.front().file;
    const std::string rideStamp = std::filesystem::path(rideFile).stem().string();
    std::error_code ec;
    // The error code is not examined here; without a folder the write below fails and is refused
    // there.
    std::filesystem::create_directories(folder(), ec);
    const std::filesystem::path path = freeName(rideStamp + "-" + returnTime(toLocalTime(sentAt)));

    message.from = kFrom;
    message.to = kTo;
    // A stem that is not a fourteen-digit stamp appears in the subject unchanged.
    message.subject = "Spokewise ride " + stampDate(rideStamp).value_or(rideStamp);
    message.sentAt = sentAt;
    // Taken from the final file name, counter included, so two sends of a ride in the same second
    // still get different Message-IDs.
    message.uniqueId = path.stem().string();
    message.text = bodyText(rideStamp, facts, rideFile);
    if (!writeFileAtomically(path.string(), composeMime(message)))
        return refused(rideFile, "the outbox cannot be written");
    return {path, ""};
}

}  // namespace sw
