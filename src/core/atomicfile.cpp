#include "core/atomicfile.h"

#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace sw {

namespace {

// Puts a rename in `folder` on disk: until the folder is synced, a power loss may bring back
// the old document after a save that said it was done. Only a folder that cannot be opened
// for reading is left to the system.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    return writeFileAtomically(path, std::vector<std::string_view>{bytes});
}

bool writeFileAtomically(const std::string& path, const std::vector<std::string_view>& pieces) {
    return writeFileAtomically(path, [&](const ByteSink& sink) {
        for (const std::string_view piece : pieces)
            if (!sink(piece)) return false;
        return true;
    });
}

bool writeFileAtomically(const std::string& path,
                         const std::function<bool(const ByteSink&)>& produce) {
    const std::string temp = path + ".saving";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = produce([fd](std::string_view piece) { return writeAll(fd, piece); });
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return syncFolder(std::filesystem::path(path).parent_path().string());
}

}  // namespace sw
