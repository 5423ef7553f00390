#include "app/ridersetupfeed.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/runtime.h"

namespace sw {
namespace {

// The profile weight in either stored form and the circumference reach the simulated host;
// values no rider or wheel can have leave the host's defaults (60 kg, 2096 mm).
TEST(RiderSetupFeed, GivesTheHostTheWeightAndCircumferenceOfTheDocument) {
    const struct {
        nlohmann::json settings;
        double massKg, circumferenceMm;
    } cases[] = {
        {{{"weight", "72"}, {"circum", 2105}}, 72, 2105},
        {{{"weight", 72}, {"circum", "2200"}}, 72, 2200},
        {{{"weight", ""}, {"circum", 2096}}, 60, 2096},
        {{{"weight", "heavy"}, {"circum", 0}}, 60, 2096},
        {{{"circum", 4001}}, 60, 2096},
        {{{"weight", 95}, {"circum", 1999.5}}, 95, 1999.5},
    };
    Runtime rt;
    SimulatedHost host(rt, 1, std::filesystem::temp_directory_path());
    RiderSetupFeed feed(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.dump());
        feed.update(c.settings);
        EXPECT_EQ(host.riderSetup().massKg, c.massKg);
        EXPECT_EQ(host.riderSetup().circumferenceMm, c.circumferenceMm);
    }
}

}  // namespace
}  // namespace sw
