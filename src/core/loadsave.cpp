#include "core/loadsave.h"

#include "core/jsonencoder.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace sw {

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

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".saving";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool LoadSave::saveTable(const nlohmann::json& doc, const std::string& file, Location where) const {
    const std::string path =
        dir(where, "Attempted to save a table to an invalid location") + "/" + file;
    return writeFileAtomically(path, encodeJson(doc));
}

std::optional<nlohmann::json> LoadSave::loadTable(const std::string& file, Location where) const {
    const std::string path =
        dir(where, "Attempted to load a table from an invalid location") + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

}  // namespace sw
