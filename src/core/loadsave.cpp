#include "core/loadsave.h"

#include "core/jsonencoder.h"
#include "core/outsidejson.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {

namespace {

bool readableDocument(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size <= kMaxDocumentBytes;
}

// The whole text of a regular file of a size the app could have written. Looked at before it
// is opened, since opening a FIFO would block the start and a device may never end; opened
// without blocking and looked at again, in case the name changed hands in between.
std::optional<std::string> readDocumentText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !readableDocument(info)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    bool ok = ::fstat(fd, &info) == 0 && readableDocument(info);
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is bounded all the same.
        ok = static_cast<std::int64_t>(text.size()) <= kMaxDocumentBytes;
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return text;
}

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

}  // namespace

const std::string& LoadSave::dir(Location where, const char* error) const {
    switch (where) {
        case Location::Documents:
            return m_dirs.documents;
        case Location::Caches:
            return m_dirs.caches;
        case Location::Temporary:
            return m_dirs.temporary;
    }
    throw std::invalid_argument(error);
}

std::string LoadSave::pathOf(const std::string& file, Location where) const {
    return dir(where, "Attempted to load a table from an invalid location") + "/" + file;
}

bool LoadSave::saveTable(const nlohmann::json& doc, const std::string& file, Location where) const {
    const std::string path =
        dir(where, "Attempted to save a table to an invalid location") + "/" + file;
    const std::string text = encodeJson(doc);
    const std::string temp = path + ".saving";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return syncFolder(std::filesystem::path(path).parent_path().string());
}

std::optional<nlohmann::json> LoadSave::loadTable(const std::string& file, Location where) const {
    const std::string path =
        dir(where, "Attempted to load a table from an invalid location") + "/" + file;
    const auto text = readDocumentText(path);
    if (!text) return std::nullopt;
    auto doc = parseOutsideJson(*text);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

}  // namespace sw
