// Where the running ride's state file stands: the file, kept open for appending, and how much
// of the growing parts of the ride its lines hold already, so that each line adds only what
// is new. In memory only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/appendfile.h"

namespace sw {

struct RideStateLog {
    std::string path;  // "" while no ride is kept
    AppendFile file;
    // The values of each sample table, the pauses and the devices its lines hold.
    std::array<std::size_t, 8> tableValues{};
    // The ride's numbers as its lines have them, by name.
    nlohmann::json written = nlohmann::json::object();
    std::size_t pauses = 0, devices = 0, laps = 0;
    std::size_t lines = 0;
    // When the ride's files were last flushed to the disk.
    std::int64_t syncedAt = 0;
};

}  // namespace sw
