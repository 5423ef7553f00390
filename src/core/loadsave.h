// The storage module: a JSON document to a file and back, in one of the app's three
// locations. Saves replace the file atomically so that a crash mid-save never loses rides.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/datafile.h"
#include "core/settingsdocument.h"

namespace sw {

// Far beyond any document the app writes (ten thousand rides take a few megabytes): a larger
// file is not one of ours and is not read.
inline constexpr std::int64_t kMaxDocumentBytes = kMaxDataFileBytes;

enum class Location { Documents, Caches, Temporary };

struct Directories {
    std::string documents;
    std::string caches;
    std::string temporary;
};

class LoadSave {
public:
    explicit LoadSave(Directories dirs) : m_dirs(std::move(dirs)) {}

    // Writes the JSON encoding of `doc` (temporary file in the same directory, flushed, then
    // renamed over the old one, and the directory flushed so that the rename survives a power
    // loss). False when the file cannot be written, and nothing is changed; false also when
    // the directory cannot be flushed after the rename, the new file in place but not safe.
    // Throws std::invalid_argument("Attempted to save a table to an invalid location").
    bool saveTable(const nlohmann::json& doc, const std::string& file,
                   Location where = Location::Documents) const;
    // The decoded document; nullopt when the file cannot be opened, is not a regular file
    // (a FIFO, a device, a link to one), is larger than kMaxDocumentBytes, is not valid JSON
    // (found out at its first byte that cannot be, without reading further) or nests deeper
    // than kMaxJsonDepth.
    // Throws std::invalid_argument("Attempted to load a table from an invalid location").
    std::optional<nlohmann::json> loadTable(const std::string& file,
                                            Location where = Location::Documents) const;
    // The settings document as the app holds it, read by the same rules as loadTable (and
    // nullopt also for a document that is not an object).
    std::optional<SettingsDocument> loadDocument(const std::string& file,
                                                 Location where = Location::Documents) const;

    std::string pathOf(const std::string& file, Location where = Location::Documents) const;
    const Directories& directories() const { return m_dirs; }

private:
    const std::string& dir(Location where, const char* error) const;
    Directories m_dirs;
};

}  // namespace sw
