// What the fuzz targets share: a data folder in memory, the core over recorders, and the
// checks that stop a run. The inner loop touches no disk: the folder is a tmpfs (/dev/shm)
// whenever the machine has one, since the storage module and the sample log work on files.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/coreroot.h"
#include "host/recordinghost.h"
#include "support/recordingeffects.h"

namespace sw::fuzz {

// A broken property: said on stderr, then an abort, which the fuzzer keeps as a crash.
inline void require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// One folder for the life of the process, emptied before each input.
class MemoryFolder {
public:
    MemoryFolder() {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code error;
        const auto base = std::filesystem::is_directory(shm, error)
                              ? shm
                              : std::filesystem::temp_directory_path();
        std::string pattern = (base / "spokewise-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "no folder for the data");
        m_path = pattern;
    }
    ~MemoryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    void empty() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_path, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline const MemoryFolder& folder() {
    static const MemoryFolder once;
    return once;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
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
