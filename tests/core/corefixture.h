// A core under test: the core root over the recording host, recording engine effects with
// a settable clock, and a fresh data directory that is removed afterwards. Shared by the core
// tests; everything lives in `sw::corefx` so that other fixtures in this binary cannot clash.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/coreroot.h"
#include "core/loadsave.h"
#include "core/nativehost.h"
#include "core/recordinghost.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/recordingeffects.h"
#include "support/tempdatadir.h"

namespace sw::corefx {

using support::RecordingEffects;
using support::ShownAlert;

using support::TempDataDir;

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the core is built over, made before it.
struct CoreRecorders {
    TempDataDir dir;
    RecordingHost host;
    RecordingEffects effects;
};

// The whole core over the recorders, with a first start's settings document in memory.
struct CoreHarness : CoreRecorders, CoreRoot {
    CoreHarness() : CoreRoot(host, effects, Directories{dir.path(), dir.path(), dir.path()}) {
        state.decoded = completedSettingsDocument(2);
    }

    // A native event of phase "pause" (or another phase).
    bool event(const std::string& mode, const nlohmann::json& kt,
               const std::string& phase = "pause") {
        NativeEvent e;
        e.phase = phase;
        e.mode = mode;
        e.kt = kt;
        return dispatcher.handlePause(e);
    }
};

// Every number in a JSON tree that is not finite, by its path.
inline void collectNonFinite(const nlohmann::json& j, const std::string& path,
                             std::vector<std::string>& out) {
    if (j.is_number_float() && !std::isfinite(j.get<double>())) out.push_back(path);
    if (j.is_object())
        for (const auto& [key, value] : j.items()) collectNonFinite(value, path + "/" + key, out);
    if (j.is_array())
        for (std::size_t i = 0; i < j.size(); ++i)
            collectNonFinite(j[i], path + "/" + std::to_string(i), out);
}

}  // namespace sw::corefx
