#include "core/loadsave.h"

#include "core/atomicfile.h"
#include "core/documentreader.h"
#include "core/jsonencoder.h"
#include "core/outsidejson.h"
#include "core/storedrides.h"

#include <cerrno>
#include <cstdint>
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
    // The size it has is read in place, with room for the parser's padding, so that the text
    // is never copied; whatever it grows by after is appended.
    if (ok) {
        text.reserve(static_cast<std::size_t>(info.st_size) + kParserPadding);
        text.resize(static_cast<std::size_t>(info.st_size));
    }
    std::size_t filled = 0;
    char more[65536];
    while (ok) {
        const bool inPlace = filled < text.size();
        char* into = inPlace ? text.data() + filled : more;
        const ssize_t n = ::read(fd, into, inPlace ? text.size() - filled : sizeof more);
        if (n == 0) break;
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        if (!inPlace) text.append(more, static_cast<std::size_t>(n));
        filled += static_cast<std::size_t>(n);
        // A file that grows while it is read is bounded all the same.
        ok = static_cast<std::int64_t>(filled) <= kMaxDocumentBytes;
    }
    text.resize(filled);
    ::close(fd);
    if (!ok) return std::nullopt;
    return text;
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
    return writeFileAtomically(path, encodeJson(doc));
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

std::optional<SettingsDocument> LoadSave::loadDocument(const std::string& file,
                                                       Location where) const {
    const std::string path =
        dir(where, "Attempted to load a table from an invalid location") + "/" + file;
    auto text = readDocumentText(path);
    if (!text) return std::nullopt;
    return readSettingsDocument(std::move(*text));
}

}  // namespace sw
