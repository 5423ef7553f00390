// What the fuzz targets share: a data folder in memory, the core over recorders, and the
// checks that stop a run. The inner loop touches no disk: the folder is a tmpfs (/dev/shm)
// whenever the machine has one, since the storage module and the sample log work on files.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/coreroot.h"
#include "core/recordinghost.h"
#include "fuzzbase.h"
#include "support/recordingeffects.h"
#include "support/tempdatadir.h"

namespace sw::fuzz {

// One folder for the life of the process, on tmpfs when there is one.
inline const support::TempDataDir& folder() {
    static const support::TempDataDir once = [] {
        std::error_code error;
        return std::filesystem::is_directory("/dev/shm", error) ? support::TempDataDir("/dev/shm")
                                                                : support::TempDataDir();
    }();
    return once;
}

// Empties the folder before an input.
inline void emptyFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder().path(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

// What the core is built over, made before it.
struct Recorders {
    RecordingHost host;
    support::RecordingEffects effects;
};

// The core over the recorders, its three locations in the memory folder, the clock set to a
// fixed moment.
struct FuzzCore : Recorders, CoreRoot {
    FuzzCore()
        : CoreRoot(host, effects, Directories{folder().path(), folder().path(), folder().path()}) {
        effects.wall = 1772445600;
        effects.local = toLocalTime(effects.wall);
    }
};

// The path of the first number in a JSON tree that is not finite ("" when there is none).
// The path is built only on the way back from a find, so a clean tree costs a plain walk.
inline bool findNonFinite(const nlohmann::json& j, std::string& path) {
    if (j.is_number_float()) return !std::isfinite(j.get<double>());
    if (j.is_object()) {
        for (const auto& [key, value] : j.items())
            if (findNonFinite(value, path)) {
                path.insert(0, "/" + key);
                return true;
            }
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            if (findNonFinite(j[i], path)) {
                path.insert(0, "/" + std::to_string(i));
                return true;
            }
    }
    return false;
}

inline std::string nonFinite(const nlohmann::json& j) {
    std::string path;
    return findNonFinite(j, path) && path.empty() ? "/" : path;
}

}  // namespace sw::fuzz
