#include "core/loadsave.h"

#include "core/atomicfile.h"
#include "core/jsonencoder.h"
#include "core/outsidejson.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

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
    auto doc = parseOutsideJson(buffer.str());
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

}  // namespace sw
