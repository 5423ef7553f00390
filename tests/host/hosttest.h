// Shared by the host tests: a runtime, a simulated host in a private data directory, and the
// events it posts, stamped with the app time they came at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "host/simulatedhost.h"
#include "runtime/runtime.h"

namespace sw::test {

struct StampedEvent {
    double atMs;
    std::string mode;
    std::string kt;

    bool operator==(const StampedEvent&) const = default;
};

inline std::filesystem::path freshDirectory(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = name;
    if (info) unique += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : unique) {
        if (c == '/') c = '_';
    }
    const auto dir = std::filesystem::temp_directory_path() / ("spokewise-host-" + unique);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class HostHarness {
public:
    explicit HostHarness(std::uint32_t seed = 1, std::filesystem::path dir = freshDirectory("sim"))
        : dataDir(std::move(dir)), host(runtime, seed, dataDir) {
        host.setEventSink([this](NativeEvent e) {
            events.push_back({runtime.nowMs(), e.mode,
                              e.kt.is_string() ? e.kt.get<std::string>() : e.kt.dump()});
        });
    }

    void send(const std::string& mode, std::optional<nlohmann::json> text = std::string()) {
        host.command(mode, text);
    }
    void run(double ms) { runtime.advance(ms); }

    std::vector<StampedEvent> of(const std::string& mode, double fromMs = -1) const {
        std::vector<StampedEvent> out;
        for (const auto& e : events) {
            if (e.mode == mode && e.atMs >= fromMs) out.push_back(e);
        }
        return out;
    }

    // Connects and waits until the link is up.
    void connect(const std::string& uid) {
        send("BLE_newConnant", uid);
        run(2100);
        ASSERT_TRUE(host.linked(uid)) << uid;
    }

    std::filesystem::path dataDir;
    Runtime runtime;
    SimulatedHost host;
    std::vector<StampedEvent> events;
};

// Every field of a comma-separated payload as a number; fails the test on anything else.
inline std::vector<double> numbers(const std::string& kt) {
    std::vector<double> out;
    for (const std::string& field : split(kt, ',')) {
        const auto n = toNumber(field);
        EXPECT_TRUE(n.has_value()) << "not a number: '" << field << "' in " << kt;
        out.push_back(n.value_or(0));
    }
    return out;
}

inline const SimDevice& deviceNamed(const std::string& prefix) {
    for (const SimDevice& d : simDevices()) {
        if (d.name.rfind(prefix, 0) == 0) return d;
    }
    ADD_FAILURE() << "no device named " << prefix << "...";
    return simDevices().front();
}

}  // namespace sw::test
