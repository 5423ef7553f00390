/*
 * Holds one descriptor together with the path it was opened for: a change of path closes the old
 * file first, and close() clears both.
 */
#include "core/appendfile.h"

#include "core/writeall.h"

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
    if (writeAll(m_fd, text)) return true;
    close();
    return false;
}

bool AppendFile::sync() {
    return m_fd >= 0 && ::fdatasync(m_fd) == 0;
}

// The duplicate stays usable after close() here, so whoever receives it must close it.
int AppendFile::duplicate() const {
    return m_fd >= 0 ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1;
}

void AppendFile::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

}  // namespace sw
