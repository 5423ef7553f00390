#include "host/ridemail.h"

#include <filesystem>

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

void mailRide(const MailOutbox& outbox, Runtime& runtime, const std::string& sampleFile) {
    // The ride's sample file is the first attachment, its activity files follow when there.
    const std::filesystem::path message =
        outbox.send(outbox.rideAttachments(sampleFile), runtime.wallClock().seconds());
    // The rider sees the message in the desktop's mail program; headless runs only record it.
    if (!message.empty()) runtime.openUrl(fileUrl(message));
}

}  // namespace sw
