#include "core/appendfile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace sw {

bool AppendFile::append(const std::string& path, std::string_view text) {
    if (m_fd >= 0 && path != m_path) close();
    if (m_fd < 0) {
        m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0) return false;
        m_path = path;
    }
    while (!text.empty()) {
        const ssize_t n = ::write(m_fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close();
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void AppendFile::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

}  // namespace sw
