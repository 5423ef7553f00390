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
#include "core/effects.h"
#include "core/loadsave.h"
#include "core/nativehost.h"
#include "core/settings.h"
#include "core/state.h"
#include "host/recordinghost.h"

namespace sw::corefx {

struct ShownAlert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

class RecordingEffects : public CoreEffects {
public:
    void showAlert(const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons) override {
        alerts.push_back({title, text, buttons});
    }
    void gotoScene(const std::string& name) override { scenes.push_back(name); }
    std::string shownScene() const override { return shown; }
    void cancelTweens(const std::string& tag) override { cancelledTags.push_back(tag); }
    std::int64_t wallSeconds() const override { return wall; }
    LocalTime localNow() const override { return local; }

    std::vector<ShownAlert> alerts;
    std::vector<std::string> scenes;
    std::string shown;  // what shownScene answers; gotoScene leaves it
    std::vector<std::string> cancelledTags;
    std::int64_t wall = 0;
    LocalTime local;
};

// A directory of its own under the system's temporary directory.
class TempDataDir {
public:
    TempDataDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "spokewise-core-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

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
