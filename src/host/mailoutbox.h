// The simulated mail composer: each "mail" request becomes one MIME message in the data
// directory's outbox/ folder, with the ride's sample and activity files attached, so the rider can
// open it in a mail program and a run can be checked for what it sent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sw {

struct MailAttachment {
    std::string file;      // a plain file name in the data directory
    std::string mimeType;  // "text/csv"
};

// A message written, or the reason none was.
struct OutboxResult {
    std::filesystem::path message;  // empty when nothing was written
    std::string refusal;
};

class MailOutbox {
public:
    explicit MailOutbox(std::filesystem::path dataDir);

    // Writes the message of the ride whose sample file comes first in `attachments`, its body
    // holding `facts` (the ride's figures, lines ended by a line feed), sent at `sentAt`
    // (epoch seconds), atomically to "outbox/<ride stamp>-<send stamp>.eml", or "...-2.eml"
    // and on when that name is taken. Each attachment must name a regular file directly in
    // the data directory; otherwise, or when writing fails, nothing is written and one line
    // on stderr says why.
    OutboxResult send(const std::vector<MailAttachment>& attachments, std::int64_t sentAt,
                      const std::string& facts = "") const;
    std::filesystem::path folder() const { return m_dataDir / "outbox"; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }

    // What a "mail" of the sample file `sampleFile` attaches: that file, then the ride's FIT
    // and TCX files (`<stem>.fit`, `<stem>.tcx`) when they pass the same name rules and are
    // regular files. Only the sample file goes for a name that does not end in ".csv".
    std::vector<MailAttachment> rideAttachments(const std::string& sampleFile) const;

private:
    // Why `name` cannot be attached, or nullopt when it can.
    std::optional<std::string> refusal(const std::string& name) const;
    std::filesystem::path freeName(const std::string& stem) const;

    std::filesystem::path m_dataDir;
};

}  // namespace sw
