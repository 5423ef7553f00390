/*
 * Resolves a location to a directory, then saves through the encoder and the atomic writer or
 * loads through one size-limited text reader. Loading parts ways after the text: loadTable builds
 * a generic JSON tree, loadDocument feeds the settings reader. Failed reads and parses come back
 * as nullopt.
 */
#include "core/loadsave.h"

#include "core/atomicfile.h"
#include "core/datafile.h"
#include "core/documentreader.h"
#include "core/jsonencoder.h"
#include "core/outsidejson.h"
#include "core/storedrides.h"

#include <stdexcept>

namespace sw {

namespace {

// The text of "qwerty" or another table: a regular file of a size the app could have
// written, read only as long as it may still be JSON.
std::optional<std::string> readDocumentText(const std::string& path) {
    return readDataFile(path, kMaxDocumentBytes, JsonTextStart(), kParserPadding);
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
    // Reached only by a value cast into Location from outside its three members. The caller
    // supplies the message, so saving and loading report differently.
    throw std::invalid_argument(error);
}

std::string LoadSave::pathOf(const std::string& file, Location where) const {
    return dir(where, "Attempted to load a table from an invalid location") + "/" + file;
}

bool LoadSave::saveTable(const nlohmann::json& doc, const std::string& file, Location where) const {
    const std::string path =
        dir(where, "Attempted to save a table to an invalid location") + "/" + file;
    // The document is fully encoded in memory before the writer is called.
    return writeFileAtomically(path, encodeJson(doc));
}

std::optional<nlohmann::json> LoadSave::loadTable(const std::string& file, Location where) const {
    const std::string path =
        dir(where, "Attempted to load a table from an invalid location") + "/" + file;
    const auto text = readDocumentText(path);
    if (!text) return std::nullopt;
    auto doc = parseOutsideJson(*text);
    // The parser reports failure as a discarded value, which must not pass for a document.
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

std::optional<SettingsDocument> LoadSave::loadDocument(const std::string& file,
                                                       Location where) const {
    const std::string path =
        dir(where, "Attempted to load a table from an invalid location") + "/" + file;
    auto text = readDocumentText(path);
    if (!text) return std::nullopt;
    // Moved, so a text of several megabytes is not copied into the by-value parameter.
    return readSettingsDocument(std::move(*text));
}

}  // namespace sw
