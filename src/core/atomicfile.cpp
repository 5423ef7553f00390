#include "core/atomicfile.h"

#include "core/writeall.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace sw {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".saving";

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

// Writes what `produce` hands its sink to the temporary beside `path`, flushed, and puts it in
// place: renamed over what is there, or linked only where nothing is.
bool writeThenPlace(const std::string& path, const std::function<bool(const ByteSink&)>& produce,
                    bool replace) {
    const std::string temp = path + std::string(kTemporarySuffix);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = produce([fd](std::string_view piece) { return writeAll(fd, piece); });
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    ok = ok && (replace ? std::rename(temp.c_str(), path.c_str()) == 0
                        : ::link(temp.c_str(), path.c_str()) == 0);
    if (!ok || !replace) std::remove(temp.c_str());
    if (!ok) return false;
    const bool synced = syncFolder(std::filesystem::path(path).parent_path().string());
    // A created file is one that is appended to unflushed: being in place is what counts.
    return synced || !replace;
}

std::function<bool(const ByteSink&)> piecesOf(const std::vector<std::string_view>& pieces) {
    return [&pieces](const ByteSink& sink) {
        for (const std::string_view piece : pieces)
            if (!sink(piece)) return false;
        return true;
    };
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    return writeFileAtomically(path, std::vector<std::string_view>{bytes});
}

bool writeFileAtomically(const std::string& path, const std::vector<std::string_view>& pieces) {
    return writeThenPlace(path, piecesOf(pieces), true);
}

bool writeFileAtomically(const std::string& path,
                         const std::function<bool(const ByteSink&)>& produce) {
    return writeThenPlace(path, produce, true);
}

bool createFileAtomically(const std::string& path, std::string_view bytes) {
    return writeThenPlace(
        path, [bytes](const ByteSink& sink) { return sink(bytes); }, false);
}

void removeStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view name)>& ours) {
    const auto stale = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(kTemporarySuffix) ||
            !ours(std::string_view(name).substr(0, name.size() - kTemporarySuffix.size())))
            continue;
        std::error_code skip;
        if (it->symlink_status(skip).type() == fs::file_type::regular &&
            fs::last_write_time(it->path(), skip) < stale && !skip)
            fs::remove(it->path(), skip);
    }
}

}  // namespace sw
