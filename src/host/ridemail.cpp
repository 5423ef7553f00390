#include "host/ridemail.h"

#include <filesystem>
#include <optional>

#include "host/mimemessage.h"

namespace sw {

namespace {

// A file:// address of `path`, percent-encoded so blanks, "#" or "?" in a folder name stay
// part of the path.
std::string fileUrl(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) absolute = path;
    return "file://" + hexEscaped(absolute.string(), "/-._~");
}

}  // namespace

MailReport RideMailer::mail(Runtime& runtime, const std::string& sampleFile) const {
    const std::optional<RideMailView> view = m_lookup ? m_lookup(sampleFile) : std::nullopt;
    // The ride's sample file is the first attachment, its activity files follow when there.
    const OutboxResult sent =
        m_outbox.send(m_outbox.rideAttachments(sampleFile), runtime.wallClock().seconds(),
                      view ? rideMailFacts(*view) : std::string());
    if (sent.message.empty()) return {false, sent.refusal};
    // The rider sees the message in the desktop's mail program; headless runs only record it.
    runtime.openUrl(fileUrl(sent.message));
    return {true, sent.message.filename().string()};
}

}  // namespace sw
