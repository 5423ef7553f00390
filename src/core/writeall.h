// Writing a whole text to a file descriptor: a write may take only part of it, or be
// interrupted by a signal before it takes any.
#pragma once

#include <cerrno>
#include <string_view>

#include <unistd.h>

namespace sw {

// False when the descriptor refuses the rest; what was written before stays written.
inline bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace sw
