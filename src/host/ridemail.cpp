#include "host/ridemail.h"

#include <filesystem>
#include <optional>

#include "host/mimemessage.h"

namespace sw {

namespace {

std::filesystem::path absolutePath(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path whole = std::filesystem::absolute(path, ec);
    return ec ? path : whole;
}

// A file:// address of `path`, percent-encoded so blanks, "#" or "?" in a folder name stay
// part of the path.
std::string fileUrl(const std::filesystem::path& path) {
    return "file://" + hexEscaped(absolutePath(path).string(), "/-._~");
}

}  // namespace

MailReport RideMailer::mail(Runtime& runtime, const std::string& sampleFile) const {
    const std::optional<RideMailView> view = m_lookup ? m_lookup(sampleFile) : std::nullopt;
    // The ride's sample file is the first attachment, its activity files follow when there.
    const std::vector<MailAttachment> attachments = m_outbox.rideAttachments(sampleFile);
    const OutboxResult sent = m_outbox.send(attachments, runtime.wallClock().seconds(),
                                            view ? rideMailFacts(*view) : std::string());
    if (sent.message.empty()) return {false, sent.refusal};
    if (m_composer) {
        std::vector<std::filesystem::path> files;
        for (const MailAttachment& a : attachments)
            files.push_back(absolutePath(m_outbox.dataDir() / a.file));
        m_composer(files, absolutePath(sent.message));
    } else {
        // Headless runs only record it.
        runtime.openUrl(fileUrl(sent.message));
    }
    return {true, sent.message.filename().string()};
}

}  // namespace sw
