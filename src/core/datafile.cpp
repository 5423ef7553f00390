#include "core/datafile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {

namespace {

// Pieces are checked before more is read, so a file that is plainly no document (a sparse
// one of zeros) costs one piece, not its size.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::optional<std::string> readDataFile(const std::string& path, std::int64_t maxBytes,
                                        const PieceCheck& check, std::size_t padding) {
    // Opened without blocking, then looked at: what the name holds is what is read.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > maxBytes)
        return std::nullopt;
    // Room for the size it has, so that the text is read in place and never copied; whatever
    // it grows by after is appended.
    const auto size = static_cast<std::size_t>(info.st_size);
    std::string text;
    text.reserve(size + padding);
    char more[65536];
    for (;;) {
        const std::size_t filled = text.size();
        const bool inPlace = filled < size;
        const std::size_t want = inPlace ? std::min(kPieceBytes, size - filled) : sizeof more;
        if (inPlace) text.resize(filled + want);
        const ssize_t n = ::read(fd.get(), inPlace ? text.data() + filled : more, want);
        const auto got = static_cast<std::size_t>(std::max<ssize_t>(n, 0));
        if (inPlace)
            text.resize(filled + got);
        else
            text.append(more, got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        // A file that grows while it is read is bounded all the same.
        if (static_cast<std::int64_t>(text.size()) > maxBytes) return std::nullopt;
        if (check && !check(std::string_view(text).substr(filled))) return std::nullopt;
    }
    return text;
}

}  // namespace sw
